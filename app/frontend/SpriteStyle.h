#pragma once
// Images carry a sprite name, not pixels: a sprite with no picture is drawn as the shape of
// its kind (engine::SpriteKinds), in a colour of its own.
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/ui/Picture.h"

namespace frontend {

struct SpriteStyle {
    engine::SpriteKind shape = engine::SpriteKind::Rect;
    engine::Color color;
};

// The image's own colour wins when the designer set one (anything but white). A white coin
// is gold and a white lock grey; a white sprite of another kind that is not a button, panel
// or field (a picture not made yet) takes a tint of its own, worked out from its name, so
// sprites side by side stay apart.
SpriteStyle StyleOf(std::string_view sprite, engine::Color imageColor);

}  // namespace frontend
