#pragma once
// A class's own name, without its namespaces, enclosing classes or template arguments, from the
// name the compiler gives its type (typeid(T).name(), in the Itanium C++ ABI's mangled form).
// Read here rather than by the C++ runtime's demangler, which would bring all of its tables and
// code along for a name in a log line.
#include <string>
#include <string_view>

namespace engine {

// The mangled name as it is when it does not read as one.
std::string PlainTypeName(std::string_view mangled);

}  // namespace engine
