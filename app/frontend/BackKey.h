#pragma once
// The back key (Escape; a phone's Back) as a player expects it: it presses the back or close
// button of the panel on top, in the main menu the exit button (its panel asks to leave), in a
// level Pause and then Resume. Under a full-screen advert it does nothing: the advert is closed
// from its own button.
#include <string_view>

#include "app/frontend/UiLayout.h"

namespace frontend {

// The button the back key presses on this screen, or nothing.
engine::Node* BackTarget(const UiLayout& layout);
// Presses it; returns whether there was one.
bool PressBack(const UiLayout& layout);

}  // namespace frontend
