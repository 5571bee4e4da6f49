#pragma once
// Images carry a sprite name, not pixels: the front end draws a shape and colour for it.
#include <string_view>

#include "platform/engine/Math.h"

namespace frontend {

// Icons the interface draws as shapes of their own: a coin with its rim, a padlock, a play
// arrow, a direction arrow (pointing up, turned with its node about z); everything else is a
// plain rectangle, a rounded one or an ellipse.
enum class SpriteShape { Rect, Rounded, Ellipse, Coin, Lock, Play, Arrow };

struct SpriteLook {
    SpriteShape shape = SpriteShape::Rect;
    engine::Color color;
};

// The image's own colour wins when the designer set one (anything but white); a white image
// takes the colour its sprite's name stands for, so differently named sprites stay apart.
SpriteLook LookOf(std::string_view sprite, engine::Color imageColor);

}  // namespace frontend
