#pragma once
// A browser key event's names (KeyboardEvent.key and .code) as the engine names keys: letters
// and digits by what the layout types, as the desktop does; the rest by the key's place.
#include <string>
#include <string_view>

namespace web {

// Empty for a key the game has no name for.
std::string EngineKeyName(std::string_view key, std::string_view code);

}  // namespace web
