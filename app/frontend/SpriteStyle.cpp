/*
 * Picks the shape and colour for a sprite from its kind and the image's colour, without keeping
 * state. The engine's kind table decides the shape; the colour is changed only for a white image.
 */
#include "app/frontend/SpriteStyle.h"

#include <cctype>
#include <cstdint>

namespace frontend {

using engine::Color;
using engine::SpriteKind;

namespace {

Color Hashed(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(c)))) * 16777619u;
    auto part = [&](int shift) {
        return 0.45f + static_cast<float>((h >> shift) & 0xff) / 255.0f * 0.45f;
    };
    return {part(0), part(8), part(16), 1};
}

}  // namespace

SpriteStyle StyleOf(std::string_view spriteName, Color imageColor) {
    SpriteStyle look{engine::SpriteKinds::Of(spriteName), imageColor};
    // Alpha plays no part in this test, so a see-through white image goes on to the switch.
    if (imageColor.r < 1 || imageColor.g < 1 || imageColor.b < 1) return look;
    Color base = imageColor;
    switch (look.shape) {
        case SpriteKind::Coin:
            base = {1.0f, 0.78f, 0.1f, 1};
            break;
        case SpriteKind::Lock:
            base = {0.45f, 0.45f, 0.5f, 1};
            break;
        case SpriteKind::Rounded:  // buttons, panels and fields are the colour they are given
        case SpriteKind::Tick:
        case SpriteKind::FadeDown:
        case SpriteKind::FadeUp:
        case SpriteKind::Card:
        case SpriteKind::CardBand:
            break;
        case SpriteKind::Rect:
        case SpriteKind::Ellipse:
        case SpriteKind::Play:
        case SpriteKind::Arrow:
            // An image with no sprite name stays white instead of taking the hash of an empty
            // string.
            if (!spriteName.empty()) base = Hashed(spriteName);
            break;
    }
    look.color = {base.r, base.g, base.b, imageColor.a};
    return look;
}

}  // namespace frontend
