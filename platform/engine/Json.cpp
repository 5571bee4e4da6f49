/*
 * Parses JSON text under a nesting limit, in a throwing and a non-throwing form; the second wraps
 * the first, so both refuse the same input.
 */
#include "platform/engine/Json.h"

#include <algorithm>

namespace engine {

Json ParseJson(std::string_view text, int maxDepth) {
    // A caller can only tighten the limit: asking for 100 still gives 64.
    const int limit = std::min(maxDepth, kMaxJsonDepth);
    // The parser reports the number of containers already open when a new one starts.
    auto limitDepth = [limit](int depth, Json::parse_event_t event, Json&) {
        // With a limit of 2, "[[1]]" passes at depths 0 and 1, and a third bracket arrives with
        // depth 2 and throws.
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            depth >= limit)
            throw Json::parse_error::create(
                101, 0, "nested deeper than " + std::to_string(limit) + " levels", nullptr);
        return true;
    };
    return Json::parse(text.begin(), text.end(), limitDepth);
}

std::optional<Json> TryParseJson(std::string_view text, std::string* error, int maxDepth) {
    try {
        return ParseJson(text, maxDepth);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine
