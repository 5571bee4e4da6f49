// The sky shaded only over the cells where it is not flat gives the frame the sky shaded over
// the whole screen would: the cells it skips are those the clear's colour already shows.
#include <algorithm>
#include <cstdlib>

#include "app/frontend/render/SkyCells.h"
#include "app/frontend/render/WorldRenderer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Light.h"
#include "platform/engine/Node.h"
#include "tests/support/DesktopTest.h"

using namespace engine;
using desktop_test::RenderedTest;

namespace {

struct SkyCase {
    const char* what;
    Vector3 cameraAngles, sunAngles;  // degrees: down, about, roll
    bool fog;
};

class SkyCellsFrameTest : public RenderedTest, public ::testing::WithParamInterface<SkyCase> {};

// Nothing but the sky, the camera looking down into it: every pixel is the sky's own.
TEST_P(SkyCellsFrameTest, SkippingTheFlatCellsKeepsThePicture) {
    const SkyCase& c = GetParam();
    Atmosphere::fog = c.fog;
    Atmosphere::fogDensity = c.fog ? 0.02f : 0;
    Node* sun = Node::Create("Sun");
    sun->transform().SetAnglesDegrees(c.sunAngles);
    sun->Add<Light>();
    Node* cam = Node::Create("Cam");
    cam->transform().SetAnglesDegrees(c.cameraAngles);
    cam->Add<Camera>()->fieldOfView = 60;
    Step();
    frontend::WorldRenderer world;
    world.SetSkyEverywhere(true);
    world.Render(frontend::ViewCamera::FromMain(), kW, kH);
    frontend::PixelImage whole = Shown();
    world.SetSkyEverywhere(false);
    world.Render(frontend::ViewCamera::FromMain(), kW, kH);
    frontend::PixelImage cells = Shown();
    // Only the rounding of a ray drawn over other rectangles may differ: a step at most.
    int worst = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int shift = 0; shift < 24; shift += 8) {
                int a = static_cast<int>(whole.At(x, y) >> shift & 0xff);
                int b = static_cast<int>(cells.At(x, y) >> shift & 0xff);
                worst = std::max(worst, std::abs(a - b));
            }
    EXPECT_LE(worst, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Views, SkyCellsFrameTest,
    ::testing::Values(
        // The sun high behind: the band under the horizon runs across the top of the frame.
        SkyCase{"sun_high_behind", {35, 0, 0}, {50, -30, 0}, false},
        // A low sun ahead: its glow reaches down past the band into the flat part.
        SkyCase{"sun_low_ahead", {30, 0, 0}, {8, 180, 0}, false},
        // Rolled, in fog (its sun dimmer, so its glow reaches less far).
        SkyCase{"rolled_in_fog", {40, 20, 25}, {15, 200, 0}, true}),
    [](const auto& info) { return std::string(info.param.what); });

frontend::SkyView Looking(float downDegrees, Vector3 towardSun, float glow) {
    return {Quaternion::FromAngles(downDegrees, 0, 0), 1.03f, 0.58f, towardSun, glow};
}

float Covered(const std::vector<frontend::SkyRun>& runs) {
    float area = 0;
    for (const auto& r : runs) area += (r.x1 - r.x0) * (r.y1 - r.y0);
    return area / 4;
}

TEST(SkyCells, CoverTheSkyAboveAndSkipTheFlatPartBelow) {
    Vector3 sunUp{0, 1, 0};
    EXPECT_FLOAT_EQ(Covered(frontend::SkyCells().Choose(Looking(-80, sunUp, 1))), 1)
        << "looking up: all of it";
    EXPECT_FLOAT_EQ(Covered(frontend::SkyCells().Choose(Looking(85, sunUp, 1))), 0)
        << "looking down, the sun overhead: none of it";
    // Level: the upper half and the band below the horizon, not the bottom rows.
    float level = Covered(frontend::SkyCells().Choose(Looking(0, sunUp, 1)));
    EXPECT_GT(level, 0.55f);
    EXPECT_LT(level, 0.85f);
    // Looking down at a sun just under the horizon ahead: its glow keeps cells the flat
    // part would skip, and without a sun they go.
    Vector3 lowAhead = Vector3{0, -0.3f, 1}.Normalized();
    float glowing = Covered(frontend::SkyCells().Choose(Looking(45, lowAhead, 1)));
    float dark = Covered(frontend::SkyCells().Choose(Looking(45, lowAhead, 0)));
    EXPECT_GT(glowing, dark + 0.1f);
}

}  // namespace
