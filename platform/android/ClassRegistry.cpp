/*
 * Finds Java classes by name and picks the overload of a call by its argument types. The class
 * table is built once, on first use. Invoke and Construct each gather candidates and leave the
 * choice to RunFirstMatch, which runs the first that fits or throws.
 */
#include "platform/android/ClassRegistry.h"

#include "platform/android/Activity.h"
#include "platform/android/Intent.h"

namespace android {
namespace {

const std::map<std::string, ClassDefinition, std::less<>>& Classes() {
    static const auto classes = [] {
        std::map<std::string, ClassDefinition, std::less<>> m;
        // std::move is just a cast here, and the map entry copies its key before it takes over the
        // definition, so c.name is still intact when read.
        for (ClassDefinition c : {IntentClass(), ActivityClass()}) m.emplace(c.name, std::move(c));
        return m;
    }();
    return classes;
}

bool Takes(JavaType parameter, const JavaValue& v) {
    switch (parameter) {
        case JavaType::Boolean:
            return std::holds_alternative<bool>(v);
        case JavaType::Int:
            return std::holds_alternative<int>(v);
        case JavaType::Float:
            // An int is accepted for a float parameter, as in Java, but is passed on unconverted:
            // the body must be ready for either type.
            return std::holds_alternative<float>(v) || std::holds_alternative<int>(v);
        // References may be null.
        case JavaType::String:
            return std::holds_alternative<std::string>(v) ||
                   std::holds_alternative<std::monostate>(v);
        case JavaType::Object:
            return std::holds_alternative<JavaObject>(v) ||
                   std::holds_alternative<std::monostate>(v);
    }
    return false;
}

bool Matches(const JavaMethod& m, const std::vector<JavaValue>& args) {
    if (m.parameters.size() != args.size()) return false;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!Takes(m.parameters[i], args[i])) return false;
    return true;
}

const char* TypeName(const JavaValue& v) {
    static constexpr const char* kNames[] = {"null", "boolean", "int", "float", "String", "Object"};
    // Indexed by the variant's position, so the names must follow the order of JavaValue's
    // alternatives.
    return kNames[v.index()];
}

std::string Signature(std::string_view method, const std::vector<JavaValue>& args) {
    std::string s(method);
    s += '(';
    for (std::size_t i = 0; i < args.size(); ++i)
        s += (i ? ", " : "") + std::string(TypeName(args[i]));
    return s + ')';
}

JavaValue RunFirstMatch(const ClassDefinition& cls, const std::vector<const JavaMethod*>& overloads,
                        std::string_view method, const JavaObject& self,
                        const std::vector<JavaValue>& args) {
    // The first fit wins, not the most specific one. A null fits both String and Object, so
    // putExtra("k", null) runs the String overload, which was registered earlier.
    for (const JavaMethod* m : overloads)
        if (Matches(*m, args)) return m->body(self, args);
    throw JavaException("java.lang.NoSuchMethodError: " + cls.name + "." + Signature(method, args));
}

}  // namespace

const ClassDefinition* FindClass(std::string_view name) {
    auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : &it->second;
}

JavaValue Invoke(const ClassDefinition& cls,
                 const std::multimap<std::string, JavaMethod, std::less<>>& table,
                 std::string_view method, const JavaObject& self,
                 const std::vector<JavaValue>& args) {
    std::vector<const JavaMethod*> overloads;
    // Equal keys in a multimap keep their insertion order, which makes registration order the
    // order of trial. An unknown method gives an empty range and ends in the same
    // NoSuchMethodError as wrong arguments.
    auto [from, to] = table.equal_range(method);
    for (auto it = from; it != to; ++it) overloads.push_back(&it->second);
    return RunFirstMatch(cls, overloads, method, self, args);
}

JavaValue Construct(const ClassDefinition& cls, const std::vector<JavaValue>& args) {
    std::vector<const JavaMethod*> overloads;
    for (const JavaMethod& m : cls.constructors) overloads.push_back(&m);
    return RunFirstMatch(cls, overloads, "<init>", JavaObject(), args);
}

}  // namespace android
