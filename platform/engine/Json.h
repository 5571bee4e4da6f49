#pragma once
// JSON for plain records, keys kept in the order they were written.
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
// Records are pretty-printed with four spaces, one key a line.
inline std::string PrettyJson(const Json& j) {
    return j.dump(4);
}
}  // namespace engine
