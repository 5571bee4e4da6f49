/*
 * Looks the class definition up once at construction and reads static fields from it; a missing
 * class or field ends in a JavaException, so definition_ is never null afterwards.
 */
#include "platform/android/JavaClass.h"

namespace android {

JavaClass::JavaClass(std::string_view name) : definition_(FindClass(name)) {
    if (!definition_) throw JavaException("java.lang.ClassNotFoundException: " + std::string(name));
}

const JavaValue& JavaClass::StaticField(std::string_view field) const {
    auto it = definition_->staticFields.find(field);
    if (it == definition_->staticFields.end())
        throw JavaException("java.lang.NoSuchFieldError: " + definition_->name + "." +
                            std::string(field));
    return it->second;
}

}  // namespace android
