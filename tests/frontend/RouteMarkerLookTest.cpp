// What the route's trigger volumes look like through the GL renderer: a volume itself covers no
// pixel, even with the camera inside it; a checkpoint's gate does, and its lamps tell the next
// checkpoint from a passed one.
#include "app/frontend/FrameRenderer.h"
#include "content/gameplay/LevelTemplate.h"
#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/LevelDetail.h"
#include "game/gameplay/RouteMarkerLights.h"
#include "platform/engine/Engine.h"
#include "tests/support/DesktopTest.h"

using namespace engine;
using frontend::PixelImage;

namespace {

class RouteMarkerLookTest : public desktop_test::RenderedTest {
  protected:
    void SetUp() override {
        RenderedTest::SetUp();
        renderer = std::make_unique<frontend::FrameRenderer>(text);
        desktop_test::AddSunlitGround();
        Node* eye = Node::Create("Eye");
        eye->transform().SetPosition({0, 2, 0});
        eye->Add<Camera>();
    }
    void TearDown() override {
        renderer.reset();
        RenderedTest::TearDown();
    }
    // The level's route, shown as a played level shows it once its intro is over.
    Node* Build(const content::LevelSpec& level) {
        Node* root = content::MakeLevelTemplate("Level", level)->Copy();
        root->Get<trundlo::LevelDetail>()->levelData->Activate(true);
        Step();
        return root;
    }
    PixelImage Frame() {
        renderer->Render(kW, kH);
        return Shown();
    }
    static int Differing(const PixelImage& a, const PixelImage& b) {
        int n = 0;
        for (int i = 0; i < kW * kH; ++i) n += a.data()[i] != b.data()[i];
        return n;
    }

    frontend::BlockTextRasterizer text;
    std::unique_ptr<frontend::FrameRenderer> renderer;
};

TEST_F(RouteMarkerLookTest, AVolumeRoundTheCameraCoversNoPixel) {
    PixelImage bare = Frame();
    // Camera zones, trailer yards and cutscene volumes have no marker: nothing of them shows.
    for (const char* tag : {"camerenter", "AttachTools", "CompleteLevel"}) {
        SCOPED_TRACE(tag);
        content::LevelSpec level;
        level.triggers.push_back({"Zone", tag, {{0, 2, 0}, 0}, {12, 6, 40}, {}});
        level.cutscenes.push_back({"View", {{0, 2, 5}, 0}, {12, 6, 12}, 6});
        Node* root = Build(level);
        PixelImage shown = Frame();
        if (std::string(tag) == "CompleteLevel") {
            // Only its flag, which stands off to the side: the middle of the view stays clear.
            for (int y = 200; y < 520; y += 7)
                for (int x = 400; x < 880; x += 7)
                    ASSERT_EQ(shown.At(x, y), bare.At(x, y)) << x << "," << y;
        } else {
            EXPECT_EQ(Differing(bare, shown), 0);
        }
        World::Get().Destroy(root);
        Step();
    }
}

TEST_F(RouteMarkerLookTest, ACheckpointStandsAsAGateLitOnceDrivenThrough) {
    PixelImage bare = Frame();
    content::LevelSpec level;
    level.checkpoints.push_back({{{0, 2, 25}, 0}, {10, 4, 2}});
    level.checkpoints.push_back({{{0, 2, 300}, 0}, {10, 4, 2}});
    Node* root = Build(level);
    PixelImage shown = Frame();
    // The beam over the road, 5 m up, 25 m ahead, and the posts at either side.
    auto at = [&](Vector3 p) { return *frontend::ViewCamera::FromMain()->Project(p, kW, kH); };
    for (Vector3 p : {Vector3{0, 5.2f, 25}, Vector3{-5.5f, 2, 25}, Vector3{5.5f, 2, 25}}) {
        Vector2 s = at(p);
        EXPECT_NE(shown.At(static_cast<int>(s.x), static_cast<int>(s.y)),
                  bare.At(static_cast<int>(s.x), static_cast<int>(s.y)))
            << p.x << "," << p.y;
    }
    // The road under the gate stays open.
    Vector2 road = at({0, 1.5f, 25});
    EXPECT_EQ(shown.At(static_cast<int>(road.x), static_cast<int>(road.y)),
              bare.At(static_cast<int>(road.x), static_cast<int>(road.y)));

    auto lampOf = [&](int i) {
        return root->Find("Content/Checkpoints/Gate" + std::to_string(i))->Get<trundlo::GateLamp>();
    };
    using State = trundlo::GateLamp::State;
    EXPECT_EQ(lampOf(0)->state(), State::Next);
    EXPECT_EQ(lampOf(1)->state(), State::Ahead);
    root->Find("Content/Checkpoints")->Get<trundlo::CP_Manager>()->NextCCheckPoint();
    Step();
    EXPECT_EQ(lampOf(0)->state(), State::Passed);
    EXPECT_EQ(lampOf(1)->state(), State::Next);
    EXPECT_GT(lampOf(0)->lamps->color.g, 0.9f);
    EXPECT_TRUE(root->Find("Content/Checkpoints/Gate0")->isActive())
        << "the gate outlives its volume";
    EXPECT_FALSE(root->Find("Content/Checkpoints/CheckPoint0")->isActive());
}

}  // namespace
