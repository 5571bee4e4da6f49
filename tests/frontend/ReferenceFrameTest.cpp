// Two frames drawn exactly as the renderer drew them when these hashes were taken: the reference
// scene in rain, and a dusk scene of a truck braking and steering as it rolls beside a walker in
// stride. A change meant to leave the picture alone (how GL state is set, where the look and the
// animation come from) must keep every pixel; one that changes the picture on purpose takes new
// hashes, and the frame it saves under the temp folder shows what it draws now.
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "app/desktop/PngFile.h"
#include "app/frontend/FrameRenderer.h"
#include "content/kit/SurfaceLook.h"
#include "content/models/FigureModel.h"
#include "content/models/TruckModel.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/Walker.h"
#include "tests/support/DesktopTest.h"
#include "tests/support/ReferenceScene.h"

using namespace engine;

namespace {

// Taken with llvmpipe on this project's build machine; another driver rounds differently.
constexpr uint64_t kReferenceSceneHash = 0xebc815359597b16e;
constexpr uint64_t kDuskDriveHash = 0x7c062bf5a7beee62;

uint64_t Hash(const frontend::PixelImage& f) {
    uint64_t h = 1469598103934665603ull;
    const frontend::Pixel* p = f.data();
    for (std::size_t i = 0; i < static_cast<std::size_t>(f.width()) * f.height(); ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

class ReferenceFrame : public desktop_test::RenderedTest {
  protected:
    void SetUp() override {
        RenderedTest::SetUp();
        renderer = std::make_unique<frontend::FrameRenderer>(text);
    }
    void TearDown() override {
        renderer.reset();
        RenderedTest::TearDown();
    }
    // Steps and draws every frame, as a front end does, so what accumulates from frame to
    // frame (a wheel's turn, a stride) accumulates the same wherever it is kept.
    frontend::PixelImage Run(int frames, void (*each)(int) = nullptr) {
        for (int i = 0; i < frames; ++i) {
            if (each) each(i);
            Step();
            renderer->Render(kW, kH);
        }
        return Shown();
    }
    void ExpectHash(const frontend::PixelImage& f, uint64_t expected, const char* name) {
        uint64_t h = Hash(f);
        if (h == expected) return;
        auto path = std::filesystem::temp_directory_path() / (std::string(name) + ".png");
        std::string error;
        desktop::WritePng(f, path.string(), error);
        char hex[32];
        std::snprintf(hex, sizeof hex, "0x%016llx", static_cast<unsigned long long>(h));
        ADD_FAILURE() << name << " hashes to " << hex << "; the frame is in " << path;
    }

    frontend::BlockTextRasterizer text;
    std::unique_ptr<frontend::FrameRenderer> renderer;  // once GL is up
};

TEST_F(ReferenceFrame, TheReferenceSceneInRainKeepsEveryPixel) {
    testing_support::ReferenceScene::Build();
    ExpectHash(Run(3), kReferenceSceneHash, "reference_scene");
}

vehicle::CarController* g_car = nullptr;
Node* g_walker = nullptr;

TEST_F(ReferenceFrame, ADuskDriveWithLampsWheelsAndStrideKeepsEveryPixel) {
    Node* sun = Node::Create("Sun");
    sun->transform().SetAnglesDegrees({20, -30, 0});
    sun->Add<Light>()->intensity = 0.6f;  // dusk: the headlamps burn bright
    Node* ground = Node::Create("Ground");
    auto* g = ground->Add<MeshShape>();
    g->kind = ShapeKind::Plane;
    g->size = {400, 1, 400};
    g->color = {0.3f, 0.6f, 0.25f, 1};
    g->look = content::looks::kGround;
    Node* truck = Node::Create("Truck");
    truck->transform().SetAnglesDegrees({0, 60, 0});
    g_car = truck->Add<vehicle::CarController>();
    g_car->playerDriven = false;
    const models::TruckShape nosed{true, 2.0f, false, true, 2, 8.0f};
    models::AddTruckModel(truck, nosed, {0.1f, 0.3f, 0.8f, 1});
    g_walker = Node::Create("Walker");
    g_walker->transform().SetPosition({-4, 0, -2});
    g_walker->Add<vehicle::Walker>();
    models::AddFigureModel(g_walker, models::CrewAppearance(4));
    Node* eye = Node::Create("Eye");
    eye->transform().SetPosition({-2, 2.5f, -13});
    eye->transform().SetAnglesDegrees({5, 15, 0});
    eye->Add<Camera>();
    auto* rain = Node::Create("RainDrops")->Add<ParticleSystem>();
    rain->emissionRate = 40;
    rain->kind = ParticleKind::Rain;
    frontend::PixelImage f = Run(20, [](int) {
        g_car->speed = 3;  // held in place: only the wheels roll
        g_car->command.steer = 0.7f;
        g_car->command.brake = 1;
        Transform& t = g_walker->transform();
        t.SetPosition(t.position() + Vector3{0.05f, 0, 0.02f});
    });
    ExpectHash(f, kDuskDriveHash, "dusk_drive");
}

}  // namespace
