#pragma once
// How a shape's material name looks: which shading it takes and whether it glows. Names are
// matched by the words in them ("truck_glass", "road_asphalt", "brake_light"), so content can
// name its looks freely and still get the right one.
#include <string_view>

namespace frontend {

enum class Shading { Plain = 0, Ground, Road, Glass, Paint, Lamp, Rubber, Metal, Foliage };

enum class Glow {
    None,
    Always,     // lamp posts, markers
    Headlight,  // brighter in rain and dusk
    Brake,      // lights when its vehicle brakes
};

struct MaterialLook {
    Shading shading = Shading::Plain;
    Glow glow = Glow::None;
    bool wheel = false;  // spins with its vehicle's speed; steers at the front
    int limb = 0;        // 1 arm, 2 leg: swings with its walker's pace
    bool left = false;   // for limbs: which side
    bool castsShadow = true;
    bool decal = false;  // lies on another surface (footprints, markings): drawn over it
};

MaterialLook LookOfMaterial(std::string_view name);

}  // namespace frontend
