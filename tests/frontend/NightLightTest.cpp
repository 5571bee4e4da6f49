// The night as the renderer draws it: the truck's headlamps pool on the road ahead and leave
// the road beside dark, its tail lamps throw red behind, and by day no lamp lights anything.
#include "app/frontend/FrameRenderer.h"
#include "content/gameplay/WeatherSkies.h"
#include "content/kit/SurfaceLook.h"
#include "content/models/TruckModel.h"
#include "platform/engine/Engine.h"
#include "tests/support/DesktopTest.h"

using namespace engine;
using content::TimeOfDay;
using desktop_test::RenderedTest;
using frontend::PixelImage;

namespace {

class NightLightTest : public RenderedTest {
  protected:
    // A truck facing +z on a plain of asphalt, filmed from high above.
    void SetUp() override {
        RenderedTest::SetUp();
        renderer = std::make_unique<frontend::FrameRenderer>(text);
        MeshShape* road = desktop_test::AddSunlitGround();
        road->look = content::looks::kRoad;
        road->color = {0.3f, 0.3f, 0.32f, 1};
        sun = World::Get().FindFirst<Light>();
        Node* truck = Node::Create("Truck");
        models::AddTruckModel(truck, models::TruckShape{}, {0.8f, 0.8f, 0.8f, 1});
        Node* eye = Node::Create("Eye");
        eye->transform().SetPosition({0, 40, 4});
        eye->transform().SetAnglesDegrees({90, 0, 0});
        eye->Add<Camera>()->fieldOfView = 50;
        Step();
    }
    void TearDown() override {
        renderer.reset();
        RenderedTest::TearDown();
    }
    void Sky(TimeOfDay time) {
        trundlo::ShowSky(*content::WeatherSky(trundlo::WeatherType::Sunny, time));
        sun->intensity = time == TimeOfDay::Night ? 0.32f : 1;
    }
    PixelImage Frame() {
        renderer->Render(kW, kH);
        return Shown();
    }
    // Mean brightness of the ground round a point, a metre each way.
    static float Brightness(const PixelImage& f, Vector3 at, int channel = -1) {
        auto c = frontend::ViewCamera::FromMain()->Project(at, kW, kH);
        if (!c) return -1;
        float sum = 0;
        int n = 0;
        for (int dy = -8; dy <= 8; dy += 4)
            for (int dx = -8; dx <= 8; dx += 4, ++n) {
                frontend::Pixel p = f.At(static_cast<int>(c->x) + dx, static_cast<int>(c->y) + dy);
                int r = frontend::Red(p), g = frontend::Green(p), b = frontend::Blue(p);
                sum += static_cast<float>(channel == 0 ? r : channel == 1 ? g : r + g + b);
            }
        return sum / static_cast<float>(n);
    }
    frontend::BlockTextRasterizer text;
    std::unique_ptr<frontend::FrameRenderer> renderer;
    Light* sun = nullptr;
};

TEST_F(NightLightTest, TheHeadlampsLightTheRoadAheadAndNotBesideIt) {
    Sky(TimeOfDay::Night);
    PixelImage night = Frame();
    EXPECT_EQ(renderer->world().lampsLighting(), 3);
    const Vector3 ahead{0, 0, 12}, beside{12, 0, 12}, behind{0, 0, -5.5f};
    float lit = Brightness(night, ahead), dark = Brightness(night, beside);
    EXPECT_GT(lit, 2.5f * dark) << lit << " ahead, " << dark << " beside";
    // Red behind the tail lamps, not the road's grey.
    EXPECT_GT(Brightness(night, behind, 0), 1.5f * Brightness(night, behind, 1));

    // By day the same lamps light nothing: the sun lights the road alike everywhere.
    Sky(TimeOfDay::Day);
    PixelImage day = Frame();
    EXPECT_EQ(renderer->world().lampsLighting(), 0);
    EXPECT_NEAR(Brightness(day, ahead), Brightness(day, beside), 0.1f * Brightness(day, beside));
}

}  // namespace
