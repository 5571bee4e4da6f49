// Content's material names and the looks they give a shape: the renderer sees only the look.
#include <gtest/gtest.h>

#include <vector>

#include "content/kit/SurfaceLook.h"

namespace {

using engine::Glow;
using engine::Shading;
using engine::ShapePart;

TEST(SurfaceLook, NamesPickTheirShadingAndWhatGlowsOrMoves) {
    struct Case {
        const char* name;
        Shading shading;
        Glow glow;
        ShapePart part;
        bool shadow;
    };
    for (const Case& c : std::vector<Case>{
             {"grass", Shading::Ground, Glow::None, ShapePart::Fixed, false},
             {"Road", Shading::Road, Glow::None, ShapePart::Fixed, false},
             {"kerb", Shading::Road, Glow::None, ShapePart::Fixed, true},
             {"truck_glass", Shading::Glass, Glow::None, ShapePart::Fixed, true},
             {"truck_paint", Shading::Paint, Glow::None, ShapePart::Fixed, true},
             {"headlight", Shading::Lamp, Glow::Headlight, ShapePart::Fixed, true},
             {"brake_light", Shading::Lamp, Glow::Brake, ShapePart::Fixed, true},
             {"lamp_post", Shading::Lamp, Glow::Always, ShapePart::Fixed, true},
             {"wheel", Shading::Rubber, Glow::None, ShapePart::Wheel, true},
             {"limb_leg_left", Shading::Plain, Glow::None, ShapePart::LeftLeg, true},
             {"limb_arm_right", Shading::Plain, Glow::None, ShapePart::RightArm, true},
             {"footprint", Shading::Plain, Glow::None, ShapePart::Fixed, false},
             {"", Shading::Plain, Glow::None, ShapePart::Fixed, true},
         }) {
        engine::ShapeLook look = content::LookOfMaterial(c.name);
        EXPECT_EQ(look.shading, c.shading) << c.name;
        EXPECT_EQ(look.glow, c.glow) << c.name;
        EXPECT_EQ(look.part, c.part) << c.name;
        EXPECT_EQ(look.castsShadow, c.shadow) << c.name;
        EXPECT_EQ(look.decal, std::string_view(c.name) == "footprint") << c.name;
    }
}

}  // namespace
