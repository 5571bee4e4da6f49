/*
 * Translates SDL key codes into the engine's key names with a range check and a switch, giving an
 * empty string for the rest.
 */
#include "app/desktop/sdl/SdlKeys.h"

#include <SDL_keycode.h>

namespace desktop {

std::string EngineKeyName(int key) {
    // SDL's codes for these keys are their ASCII values, so the code is itself the one-letter
    // name: SDLK_w is 119, which becomes "w".
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return std::string(1, static_cast<char>(key));
    switch (key) {
        case SDLK_LEFT:
            return "left";
        case SDLK_RIGHT:
            return "right";
        case SDLK_UP:
            return "up";
        case SDLK_DOWN:
            return "down";
        case SDLK_SPACE:
            return "space";
        // Both enter keys share one name, so callers cannot tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "return";
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return "escape";  // the phone's back button arrives as escape
        case SDLK_BACKSPACE:
            return "backspace";
        case SDLK_TAB:
            return "tab";
        case SDLK_LSHIFT:
            return "left shift";
        case SDLK_RSHIFT:
            return "right shift";
        case SDLK_LCTRL:
            return "left ctrl";
        case SDLK_RCTRL:
            return "right ctrl";
        default:
            return {};
    }
}

}  // namespace desktop
