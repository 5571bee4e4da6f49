// A weather particle near enough to be cut by the near plane would hang in front of the camera
// as a flat square: it is not drawn there, and fades in beyond.
#include "app/frontend/render/ParticleNearFade.h"

#include <gtest/gtest.h>

using frontend::ParticleNearFade;

namespace {

struct FadeCase {
    const char* what;
    float nearClip, size, depth;
    float least, most;  // the share of its colour it keeps
};

class ParticleNearFadeTest : public ::testing::TestWithParam<FadeCase> {};

TEST_P(ParticleNearFadeTest, KeepsItsShareOfColourByDepth) {
    const FadeCase& c = GetParam();
    float kept = ParticleNearFade::For(c.nearClip, c.size).At(c.depth);
    EXPECT_GE(kept, c.least) << c.what;
    EXPECT_LE(kept, c.most) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Depths, ParticleNearFadeTest,
    ::testing::Values(FadeCase{"behind the camera", 0.3f, 0.55f, -1, 0, 0},
                      FadeCase{"inside the near plane", 0.3f, 0.55f, 0.1f, 0, 0},
                      FadeCase{"its streak reaching the near plane", 0.3f, 0.55f, 0.8f, 0, 0},
                      FadeCase{"a leaf just clear of it", 0.3f, 0.18f, 0.6f, 0.001f, 0.1f},
                      FadeCase{"half way in", 0.3f, 0.18f, 1.48f, 0.4f, 0.6f},
                      FadeCase{"a few metres on", 0.3f, 0.55f, 3, 1, 1},
                      FadeCase{"far away", 0.3f, 0.05f, 25, 1, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ParticleNearFade, NeverDrawsAParticleItsOwnSizeOrNearerToTheNearPlane) {
    for (float size : {0.02f, 0.18f, 0.55f, 1.5f}) {
        auto fade = ParticleNearFade::For(0.3f, size);
        EXPECT_EQ(fade.At(0.3f + size), 0) << size;
        EXPECT_GT(fade.full, fade.hidden) << size;
    }
}

}  // namespace
