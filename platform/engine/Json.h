#pragma once
// JSON for plain records, keys kept in the order they were written.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
using Json = nlohmann::ordered_json;

// Deeper documents are refused: no file the game reads nests anywhere near this, and an
// unbounded depth lets a damaged or hostile file exhaust the stack.
inline constexpr int kMaxJsonDepth = 64;

// The one way the game and its tools read JSON text. Throws Json::parse_error when the text is
// not JSON or nests deeper than `maxDepth` (at most kMaxJsonDepth).
Json ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);
// The same, but nothing (with `error` set) instead of an exception.
std::optional<Json> TryParseJson(std::string_view text, std::string* error = nullptr,
                                 int maxDepth = kMaxJsonDepth);

// Records are pretty-printed with four spaces, one key a line. Text that is not valid UTF-8
// is written with U+FFFD in its place, so writing a record never throws.
inline std::string PrettyJson(const Json& j) {
    return j.dump(4, ' ', false, Json::error_handler_t::replace);
}
// One line, same rule for invalid UTF-8.
inline std::string CompactJson(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace engine
