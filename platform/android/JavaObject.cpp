/*
 * Makes objects and carries out calls on them. Copies of a JavaObject share one State, so a change
 * to the native part shows through each copy.
 */
#include "platform/android/JavaObject.h"

#include "platform/android/ClassRegistry.h"

namespace android {

const std::string& JavaObject::className() const {
    // Static, so the reference returned for null stays valid after the call.
    static const std::string kNull;
    return state_ ? state_->className : kNull;
}

JavaValue JavaObject::CallWith(std::string_view method, const std::vector<JavaValue>& args) const {
    if (!state_)
        throw JavaException("java.lang.NullPointerException: " + std::string(method) +
                            " called on null");
    // The object keeps only its class name, so the definition is found again at every call.
    const ClassDefinition* cls = FindClass(state_->className);
    if (!cls) throw JavaException("java.lang.ClassNotFoundException: " + state_->className);
    return Invoke(*cls, cls->methods, method, *this, args);
}

JavaObject JavaObject::Make(std::string className, std::any native) {
    JavaObject o;
    o.state_ = std::make_shared<State>(State{std::move(className), std::move(native)});
    return o;
}

}  // namespace android
