// What a person sees of the world through the GL renderer, checked region by region rather
// than pixel by pixel: the truck's paint where the truck stands, the sky over the horizon, rain
// that shows, wheels that turn while the truck rolls and stand still while it does not.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/frontend/FrameRenderer.h"
#include "content/gameplay/WeatherSkies.h"
#include "content/kit/SurfaceLook.h"
#include "content/models/TruckModel.h"
#include "game/gameplay/WeatherSettings.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/CarController.h"
#include "tests/support/DesktopTest.h"

using namespace engine;
using desktop_test::RenderedTest;
using frontend::PixelImage;

namespace {

constexpr Color kPaint{0.9f, 0.1f, 0.1f, 1};

class AtmosphereTest : public RenderedTest {
  protected:
    // A red truck side on to a camera 14 m away at eye height, on grass under a sunny sky.
    void SetUp() override {
        RenderedTest::SetUp();
        renderer = std::make_unique<frontend::FrameRenderer>(text);
        desktop_test::AddSunlitGround()->look = content::looks::kGround;
        truck = Node::Create("Truck");
        truck->transform().SetAnglesDegrees({0, 90, 0});  // its front to the right of the frame
        car = truck->Add<vehicle::CarController>();
        car->playerDriven = false;
        models::AddTruckModel(truck, models::TruckShape{}, kPaint);
        Node* eye = Node::Create("Eye");
        eye->transform().SetPosition({0, 1.8f, -14});
        eye->Add<Camera>();
        Step();
    }
    PixelImage Frame() {
        renderer->Render(kW, kH);
        return Shown();
    }
    void TearDown() override {
        renderer.reset();
        RenderedTest::TearDown();
    }
    // Share of the pixels in a rectangle that pass `test`.
    template <class F>
    static float Share(const PixelImage& f, int x0, int y0, int x1, int y1, F test) {
        int hit = 0, all = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2, ++all) hit += test(f.At(x, y));
        return all ? static_cast<float>(hit) / static_cast<float>(all) : 0;
    }
    static bool Reddish(frontend::Pixel p) {
        return frontend::Red(p) > 2 * frontend::Green(p) &&
               frontend::Red(p) > 2 * frontend::Blue(p);
    }
    engine::Vector2 At(Vector3 local) const {
        return *frontend::ViewCamera::FromMain()->Project(truck->transform().LocalToWorld(local),
                                                          kW, kH);
    }

    frontend::BlockTextRasterizer text;
    std::unique_ptr<frontend::FrameRenderer> renderer;  // once GL is up
    Node* truck = nullptr;
    vehicle::CarController* car = nullptr;
};

TEST_F(AtmosphereTest, TheTrucksPaintCoversItsCabAndNothingAboveTheRoof) {
    PixelImage f = Frame();
    // The cab stands over the front axle: its side, round where the camera projects it.
    engine::Vector2 cab = At({0, 2.4f, 2.7f});
    int cx = static_cast<int>(cab.x), cy = static_cast<int>(cab.y);
    EXPECT_GT(Share(f, cx - 30, cy - 30, cx + 30, cy + 30, Reddish), 0.6f)
        << "the cab's side in its paint";
    // Well above the roof there is only sky.
    engine::Vector2 above = At({0, 6.5f, 0});
    int ay = static_cast<int>(above.y);
    EXPECT_EQ(Share(f, 300, std::max(0, ay - 40), 980, ay, Reddish), 0.0f);
}

TEST_F(AtmosphereTest, TheSkyIsAboveTheHorizonAndTheGroundBelowIt) {
    PixelImage f = Frame();
    auto blue = [](frontend::Pixel p) {
        return frontend::Blue(p) > frontend::Red(p) + 30 && frontend::Blue(p) > frontend::Green(p);
    };
    auto green = [](frontend::Pixel p) {
        return frontend::Green(p) > frontend::Red(p) + 20 && frontend::Green(p) > frontend::Blue(p);
    };
    // A point far ahead at eye height is on the horizon.
    auto horizon =
        frontend::ViewCamera::FromMain()->Project({0, 1.8f, 2000}, kW, kH).value_or(Vector2{});
    int hy = static_cast<int>(horizon.y);
    ASSERT_GT(hy, 100);
    ASSERT_LT(hy, kH - 100);
    EXPECT_GT(Share(f, 0, 0, 200, hy - 20, blue), 0.95f);
    EXPECT_GT(Share(f, 0, hy + 20, 200, kH, green), 0.95f);
    // The sky pales towards the horizon, as daylight does.
    frontend::Pixel top = f.At(100, 5), low = f.At(100, hy - 10);
    EXPECT_GT(frontend::Red(low) + frontend::Green(low), frontend::Red(top) + frontend::Green(top));
}

TEST_F(AtmosphereTest, RainShowsAsStreaksOverTheSameScene) {
    PixelImage dry = Frame();
    Node* rain = Node::Create("RainEffect");
    auto* falling = rain->Add<ParticleSystem>();
    falling->emissionRate = 200;
    falling->kind = ParticleKind::Rain;
    Step();
    PixelImage wet = Frame();
    int changed = 0;
    for (int i = 0; i < kW * kH; i += 3) changed += dry.data()[i] != wet.data()[i];
    EXPECT_GT(changed, 3000) << "streaks over a visible part of the frame";
    rain->Get<ParticleSystem>()->Stop();
    Step();
    PixelImage after = Frame();
    int left = 0;
    for (int i = 0; i < kW * kH; i += 3) left += dry.data()[i] != after.data()[i];
    EXPECT_LT(left, changed / 10) << "no streaks once the rain stops";
}

TEST_F(AtmosphereTest, WheelsTurnWhileTheTruckRollsAndStandStillWhenItStops) {
    // The rear wheel's face, and the cab's side which never changes.
    engine::Vector2 wheel = At({-1.0f, 0.52f, -2.4f});
    int wx = static_cast<int>(wheel.x), wy = static_cast<int>(wheel.y);
    auto region = [&](const PixelImage& f) {
        std::vector<frontend::Pixel> px;
        for (int y = wy - 25; y < wy + 25; ++y)
            for (int x = wx - 25; x < wx + 25; ++x) px.push_back(f.At(x, y));
        return px;
    };
    PixelImage a = Frame();
    Step(10);
    PixelImage still = Frame();
    EXPECT_EQ(region(a), region(still)) << "a truck at rest keeps its wheels still";
    car->speed = 3;  // rolling slowly, held in place: only the wheels show it
    Step(5);
    PixelImage rolled = Frame();
    EXPECT_NE(region(a), region(rolled)) << "the hub's bolts have moved round";
}

TEST_F(AtmosphereTest, ARowOfTreesDrawsEveryCopyAndFarCrownsWithFewerFacets) {
    // Crowns and trunks of one kind along the road, near to far: drawn together, each with
    // as many facets as its size on screen needs.
    auto tree = [](float z) {
        Node* t = Node::Create("Tree");
        t->transform().SetPosition({-6, 0, z});
        auto* crown = Node::Create("Crown", t)->Add<MeshShape>();
        crown->kind = ShapeKind::Sphere;
        crown->size = {3, 3, 3};
        crown->color = {0.9f, 0.1f, 0.9f, 1};  // magenta: nothing else in the scene is
        crown->look = content::looks::kFoliage;
        crown->offset = {0, 4, 0};
        return crown;
    };
    std::vector<MeshShape*> crowns;
    for (float z : {0.0f, 20.0f, 60.0f, 120.0f}) crowns.push_back(tree(z));
    Step();
    PixelImage f = Frame();
    auto magenta = [](frontend::Pixel p) {
        return frontend::Red(p) > 2 * frontend::Green(p) &&
               frontend::Blue(p) > 2 * frontend::Green(p);
    };
    for (MeshShape* crown : crowns) {
        Vector3 centre = crown->transform().LocalToWorld(crown->offset);
        auto at = frontend::ViewCamera::FromMain()->Project(centre, kW, kH);
        ASSERT_TRUE(at);
        int x = static_cast<int>(at->x), y = static_cast<int>(at->y);
        EXPECT_GE(Share(f, x - 2, y - 2, x + 3, y + 3, magenta), 0.5f)
            << "the crown " << centre.z << " m along is drawn";
    }
    long four = renderer->world().trianglesDrawn();
    // The same crowns all near the camera take more triangles than spread near to far.
    for (MeshShape* crown : crowns) crown->transform().SetPosition({-6, 0, 2});
    Step();
    Frame();
    EXPECT_GT(renderer->world().trianglesDrawn() - four, 600);
}

// The mean hue (degrees, 0 red, 120 green, 240 blue) of a rectangle's pixels.
float MeanHue(const PixelImage& f, int x0, int y0, int x1, int y1) {
    float r = 0, g = 0, b = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            frontend::Pixel p = f.At(x, y);
            r += frontend::Red(p), g += frontend::Green(p), b += frontend::Blue(p);
        }
    float hi = std::max({r, g, b}), lo = std::min({r, g, b}), span = std::max(hi - lo, 1e-3f);
    float h = hi == r   ? std::fmod((g - b) / span + 6, 6.0f)
              : hi == g ? (b - r) / span + 2
                        : (r - g) / span + 4;
    return h * 60;
}

struct SeasonCase {
    trundlo::WeatherType weather;
    float crownLeast, crownMost, groundLeast, groundMost, skyLeast, skyMost;
};

class SeasonLookTest : public AtmosphereTest, public ::testing::WithParamInterface<SeasonCase> {};

TEST_P(SeasonLookTest, CrownsGroundAndSkyTakeTheWeathersColours) {
    const SeasonCase& c = GetParam();
    trundlo::ShowSky(*content::WeatherSky(c.weather));
    Node* tree = Node::Create("Tree");
    tree->transform().SetPosition({-7, 0, 0});
    auto* crown = tree->Add<MeshShape>();
    crown->kind = ShapeKind::Sphere;
    crown->size = {4, 4, 4};
    crown->offset = {0, 4, 0};
    crown->color = {0.2f, 0.5f, 0.2f, 1};  // the shipped tree's green
    crown->look = content::looks::kFoliage;
    Step();
    PixelImage f = Frame();
    Vector3 centre = crown->transform().LocalToWorld(crown->offset);
    auto at = frontend::ViewCamera::FromMain()->Project(centre, kW, kH);
    ASSERT_TRUE(at);
    int x = static_cast<int>(at->x), y = static_cast<int>(at->y);
    float crownHue = MeanHue(f, x - 20, y - 20, x + 20, y + 20);
    float groundHue = MeanHue(f, 0, kH - 60, 200, kH);
    float skyHue = MeanHue(f, 0, 0, 200, 60);
    EXPECT_GE(crownHue, c.crownLeast);
    EXPECT_LE(crownHue, c.crownMost);
    EXPECT_GE(groundHue, c.groundLeast);
    EXPECT_LE(groundHue, c.groundMost);
    EXPECT_GE(skyHue, c.skyLeast);
    EXPECT_LE(skyHue, c.skyMost);
}

// Autumn: crowns orange to brown, grass straw, a blue sky (not salmon); sunny stays green.
INSTANTIATE_TEST_SUITE_P(
    Weathers, SeasonLookTest,
    ::testing::Values(SeasonCase{trundlo::WeatherType::Sunny, 80, 160, 80, 160, 190, 240},
                      SeasonCase{trundlo::WeatherType::Autumn, 10, 45, 30, 60, 190, 240}),
    [](const auto& info) { return "weather" + std::to_string(info.index); });

}  // namespace

namespace {

// A flat stretch of the shipped rivers' colour lying at `at`, `size` across, in `look`.
Node* Pool(Vector3 at, Vector3 size, const ShapeLook& look) {
    Node* pool = Node::Create("Pool");
    pool->transform().SetPosition(at);
    auto* surface = pool->Add<MeshShape>();
    surface->kind = ShapeKind::Plane;
    surface->size = size;
    surface->color = {0.16f, 0.36f, 0.46f, 1};
    surface->look = look;
    return pool;
}

// Water ripples as the clock runs and shines where it catches the sun; a plain plane of the
// same colour is the same frame after frame.
TEST_F(AtmosphereTest, WaterRipplesAsTimeGoesOnWhereAPlainPlaneStandsStill) {
    truck->Activate(false);
    for (auto [look, expectMoves] :
         {std::pair{content::looks::kWater, true}, std::pair{content::looks::kPlain, false}}) {
        Node* pond = Pool({0, 0.02f, 12}, {30, 0.01f, 16}, look);
        Step();
        PixelImage a = Frame();
        Step(20);
        PixelImage b = Frame();
        auto cam = frontend::ViewCamera::FromMain();
        int y0 = static_cast<int>(cam->Project({0, 0, 19}, kW, kH)->y) + 2;
        int y1 = static_cast<int>(cam->Project({0, 0, 5}, kW, kH)->y) - 2;
        ASSERT_LT(y0, y1);
        int changed = 0, all = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = 300; x < kW - 300; x += 4, ++all) changed += a.At(x, y) != b.At(x, y);
        if (expectMoves)
            EXPECT_GT(changed, all / 4) << "the ripples have moved on";
        else
            EXPECT_EQ(changed, 0);
        World::Get().Destroy(pond);
        Step();
    }
}

// The median brightness (r + g + b) of a rectangle's pixels: the ripples' glints do not move it.
int MedianBrightness(const PixelImage& f, int x0, int y0, int x1, int y1) {
    std::vector<int> all;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            frontend::Pixel p = f.At(x, y);
            all.push_back(frontend::Red(p) + frontend::Green(p) + frontend::Blue(p));
        }
    std::nth_element(all.begin(), all.begin() + static_cast<long>(all.size() / 2), all.end());
    return all[all.size() / 2];
}

// Seen from above, a river is shallow and light at its banks (its sides across z) and dark along
// its middle, all down its length: its ends, where it only leaves the picture, are no banks.
TEST_F(AtmosphereTest, WaterIsLightAtItsBanksAndDarkAlongItsMiddle) {
    truck->Activate(false);
    Node* eye = World::Get().FindFirst<Camera>()->node();
    eye->transform().SetPosition({0, 40, 0});
    eye->transform().SetAnglesDegrees({90, 0, 0});  // straight down, the river's length across
    Pool({0, 0.02f, 0}, {40, 0.01f, 20}, content::looks::kWater);
    Step();
    PixelImage f = Frame();
    auto cam = frontend::ViewCamera::FromMain();
    auto band = [&](float x, float z) {  // 2 m square of the river round (x, z)
        auto a = cam->Project({x - 1, 0, z - 1}, kW, kH),
             b = cam->Project({x + 1, 0, z + 1}, kW, kH);
        EXPECT_TRUE(a && b);
        return MedianBrightness(
            f, static_cast<int>(std::min(a->x, b->x)), static_cast<int>(std::min(a->y, b->y)),
            static_cast<int>(std::max(a->x, b->x)), static_cast<int>(std::max(a->y, b->y)));
    };
    int middle = band(0, 0);
    for (float bank : {-9.0f, 9.0f}) EXPECT_GT(band(0, bank), middle * 13 / 10) << "bank " << bank;
    for (float end : {-18.0f, 18.0f})
        EXPECT_LT(band(end, 0), middle * 11 / 10) << "the middle at its end " << end;
}

}  // namespace
