#pragma once
// The framework's side of the bridge: the classes the game can reach by name, each with its
// static fields, constructors and methods. Only the classes the game speaks to are here.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaObject.h"

namespace android {

enum class JavaType { Boolean, Int, Float, String, Object };

struct JavaMethod {
    std::vector<JavaType> parameters;
    // `self` is null for static methods and constructors; a constructor returns the new object.
    std::function<JavaValue(const JavaObject& self, std::span<const JavaValue> args)> body;
};

struct ClassDefinition {
    std::string name;
    std::map<std::string, JavaValue, std::less<>> staticFields;
    std::vector<JavaMethod> constructors;
    std::multimap<std::string, JavaMethod, std::less<>> methods;
    std::multimap<std::string, JavaMethod, std::less<>> staticMethods;
};

// The class of that name, or nullptr.
const ClassDefinition* FindClass(std::string_view name);

// Runs the first overload whose parameters take `args`; throws NoSuchMethodError naming the
// call when none does.
JavaValue Invoke(const ClassDefinition& cls,
                 const std::multimap<std::string, JavaMethod, std::less<>>& table,
                 std::string_view method, const JavaObject& self,
                 const std::vector<JavaValue>& args);
JavaValue Construct(const ClassDefinition& cls, const std::vector<JavaValue>& args);

}  // namespace android
