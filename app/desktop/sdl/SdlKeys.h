#pragma once
// SDL key codes under the engine's key names ("left", "w", "space", "escape", ...).
#include <string>

namespace desktop {

// The engine's name for an SDL_Keycode; empty for keys the game has no name for.
std::string EngineKeyName(int sdlKeycode);

}  // namespace desktop
