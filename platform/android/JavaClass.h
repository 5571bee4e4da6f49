#pragma once
// A framework class reached by its full name, e.g. JavaClass("android.content.Intent").
#include <string_view>

#include "platform/android/ClassRegistry.h"
#include "platform/android/JavaObject.h"

namespace android {

class JavaClass {
  public:
    // Throws ClassNotFoundException when the framework has no class of that name.
    explicit JavaClass(std::string_view name);
    const std::string& name() const { return definition_->name; }

    template <class R = JavaValue>
    R GetStatic(std::string_view field) const {
        return JavaAs<R>(StaticField(field), field);
    }
    template <class R = JavaValue, class... Args>
    R CallStatic(std::string_view method, Args&&... args) const {
        return JavaAs<R>(Invoke(*definition_, definition_->staticMethods, method, JavaObject(),
                                {ToJava(std::forward<Args>(args))...}),
                         method);
    }
    // A new object from the constructor that takes these arguments.
    template <class... Args>
    JavaObject New(Args&&... args) const {
        return JavaAs<JavaObject>(Construct(*definition_, {ToJava(std::forward<Args>(args))...}),
                                  "<init>");
    }

  private:
    const JavaValue& StaticField(std::string_view field) const;
    const ClassDefinition* definition_;
};

}  // namespace android
