#pragma once
// The game's side of the bridge to the Android framework's classes: objects and the values
// passed to and from their methods. A failed call throws JavaException, as the framework
// would raise a Java exception; the engine logs it around the callback that made the call.
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace android {

class JavaException : public std::runtime_error {
  public:
    explicit JavaException(const std::string& what) : std::runtime_error(what) {}
};

class JavaObject;
// Java's null, boolean, int, float, String, or an object.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string, JavaObject>;

class JavaObject {
  public:
    JavaObject() = default;  // null

    bool isNull() const { return !state_; }
    // The class the object was made from; empty for null.
    const std::string& className() const;

    // Calls an instance method by name; the overload is chosen by the arguments' types.
    template <class R = JavaValue, class... Args>
    R CallMethod(std::string_view method, Args&&... args) const;
    JavaValue CallWith(std::string_view method, const std::vector<JavaValue>& args) const;

    // The framework class's own state behind the object, or nullptr when it is of another kind.
    template <class T>
    T* Native() const {
        return state_ ? std::any_cast<T>(&state_->native) : nullptr;
    }

    // Same object (not equal contents), as Java's ==.
    bool operator==(const JavaObject& o) const { return state_ == o.state_; }

    // For the framework's classes: a new object of `className` holding `native`.
    static JavaObject Make(std::string className, std::any native);

  private:
    struct State {
        std::string className;
        std::any native;
    };
    std::shared_ptr<State> state_;
};

// Turns a C++ argument into the value the bridge passes (text literals become String).
template <class A>
JavaValue ToJava(A&& a) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, JavaValue>)
        return std::forward<A>(a);
    else if constexpr (std::is_convertible_v<D, std::string_view> &&
                       !std::is_same_v<D, std::nullptr_t>)
        return std::string(std::string_view(a));
    else if constexpr (std::is_same_v<D, std::nullptr_t>)
        return std::monostate{};
    else
        return JavaValue(std::forward<A>(a));
}

// The value as `R`, or a ClassCastException naming `what` when it is of another type.
template <class R>
R JavaAs(const JavaValue& v, std::string_view what) {
    if constexpr (std::is_same_v<R, JavaValue>) {
        return v;
    } else {
        if (const R* r = std::get_if<R>(&v)) return *r;
        if constexpr (std::is_same_v<R, JavaObject>)
            if (std::holds_alternative<std::monostate>(v)) return JavaObject();
        throw JavaException("java.lang.ClassCastException: " + std::string(what) +
                            " is not of the type asked for");
    }
}

template <class R, class... Args>
R JavaObject::CallMethod(std::string_view method, Args&&... args) const {
    return JavaAs<R>(CallWith(method, {ToJava(std::forward<Args>(args))...}), method);
}

}  // namespace android
