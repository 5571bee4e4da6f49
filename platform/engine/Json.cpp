#include "platform/engine/Json.h"

namespace engine {

Json ParseJson(std::string_view text) {
    // The parser reports the number of containers already open when a new one starts.
    auto limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            throw Json::parse_error::create(
                101, 0, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels", nullptr);
        return true;
    };
    return Json::parse(text.begin(), text.end(), limitDepth);
}

std::optional<Json> TryParseJson(std::string_view text, std::string* error) {
    try {
        return ParseJson(text);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine
