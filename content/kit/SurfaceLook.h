#pragma once
// The looks content's builders give their shapes: which shading a surface takes, whether it
// glows, and the part it plays in what moves it. A builder picks one by what it builds; the
// renderer sees only the look.
#include "platform/engine/MeshShape.h"

namespace content::looks {

using engine::Glow;
using engine::Shading;
using engine::ShapeLook;
using engine::ShapePart;

inline constexpr ShapeLook kPlain{};
// Under everything else: it takes shadows and casts none.
inline constexpr ShapeLook kGround{.shading = Shading::Ground, .castsShadow = false};
inline constexpr ShapeLook kRoad{.shading = Shading::Road, .castsShadow = false};
inline constexpr ShapeLook kKerb{.shading = Shading::Road};
inline constexpr ShapeLook kLaneMarking{
    .shading = Shading::Road, .castsShadow = false, .decal = true};
inline constexpr ShapeLook kFootprint{.castsShadow = false, .decal = true};
inline constexpr ShapeLook kGlass{.shading = Shading::Glass};
inline constexpr ShapeLook kPaint{.shading = Shading::Paint};
inline constexpr ShapeLook kMetal{.shading = Shading::Metal};
inline constexpr ShapeLook kFoliage{.shading = Shading::Foliage};
// A river or a pond: it ripples and shines, and takes shadows without casting any.
inline constexpr ShapeLook kWater{.shading = Shading::Water, .castsShadow = false};
inline constexpr ShapeLook kLamp{.shading = Shading::Lamp, .glow = Glow::Always};
inline constexpr ShapeLook kHeadlight{.shading = Shading::Lamp, .glow = Glow::Headlight};
inline constexpr ShapeLook kBrakeLamp{.shading = Shading::Lamp, .glow = Glow::Brake};
// Turned and steered by its car.
inline constexpr ShapeLook kWheel{.shading = Shading::Rubber, .part = ShapePart::Wheel};
// A walker's limb, swung from the shoulder or hip.
inline constexpr ShapeLook Limb(ShapePart part) {
    return {.part = part};
}

}  // namespace content::looks
