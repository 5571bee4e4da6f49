/*
 * Names a key in steps, the first match winning: a single letter or digit from key, then a table
 * looked up by code, then the back keys. What none of them knows gives an empty name.
 */
#include "app/web/KeyNames.h"

#include <array>
#include <utility>

namespace web {

std::string EngineKeyName(std::string_view key, std::string_view code) {
    // Shift does not change the name, as "A" becomes "a". Other single characters go on to the
    // table, so a space is still found by its code.
    if (key.size() == 1) {
        char c = key[0];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return std::string(1, c);
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kByCode{{
        {"ArrowLeft", "left"},
        {"ArrowRight", "right"},
        {"ArrowUp", "up"},
        {"ArrowDown", "down"},
        {"Space", "space"},
        {"Enter", "return"},
        {"NumpadEnter", "return"},
        {"Escape", "escape"},
        {"Backspace", "backspace"},
        {"Tab", "tab"},
        {"ShiftLeft", "left shift"},
        {"ShiftRight", "right shift"},
        {"ControlLeft", "left ctrl"},
        {"ControlRight", "right ctrl"},
    }};
    for (auto [c, name] : kByCode)
        if (c == code) return std::string(name);
    // A phone's back gesture arrives as the browser's back key: the game's escape.
    if (key == "GoBack" || key == "BrowserBack") return "escape";
    return {};
}

}  // namespace web
