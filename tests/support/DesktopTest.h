#pragma once
// The engine fixture with SDL pointed at its offscreen video and dummy audio drivers, so no
// test needs a display or a sound card; and one that renders through OpenGL ES on EGL (llvmpipe
// where there is no GPU) into a 1280x720 frame and reads it back.
#include <cstdlib>
#include <memory>

#include "app/desktop/egl/HeadlessGl.h"
#include "app/frontend/render/OffscreenTarget.h"
#include "app/frontend/render/PixelImage.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/VehicleSettings.h"
#include "tests/support/EngineTest.h"

namespace desktop_test {

class DesktopTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineTest::SetUp();
        vehicle::VehicleSettings::Reset();
    }
    void TearDown() override {
        vehicle::VehicleSettings::Reset();
        EngineTest::TearDown();
    }
};

class RenderedTest : public DesktopTest {
  protected:
    static constexpr int kW = 1280, kH = 720;
    void SetUp() override {
        DesktopTest::SetUp();
        std::string error;
        gl_ = desktop::HeadlessGl::Open(error);
        ASSERT_TRUE(gl_) << error;
        target_ = std::make_unique<frontend::OffscreenTarget>(kW, kH);
        ASSERT_TRUE(target_->ok());
        target_->Bind();
    }
    void TearDown() override {
        target_.reset();
        gl_.reset();
        DesktopTest::TearDown();
    }
    // What the frame shows now.
    frontend::PixelImage Shown() const { return frontend::ReadFrame(kW, kH); }

  private:
    std::unique_ptr<desktop::HeadlessGl> gl_;
    std::unique_ptr<frontend::OffscreenTarget> target_;
};

// A run of level 0 from the menu's stored choices: walked to the truck, engine started.
inline const char* kDriveScript = R"(choose mode 1
choose level 0
choose truck 0
load-scene 2
wait 0.5
walkto PlayerChange 5
wait 1
click GameplayCanvas/DriveCanvas/StartButton
wait 0.5
)";

// The look tests' stage: the sun at 50 degrees over an 800-m plane of grass-green ground.
inline engine::MeshShape* AddSunlitGround() {
    engine::Node* sun = engine::Node::Create("Sun");
    sun->transform().SetAnglesDegrees({50, -30, 0});
    sun->Add<engine::Light>();
    engine::Node* ground = engine::Node::Create("Ground");
    auto* g = ground->Add<engine::MeshShape>();
    g->kind = engine::ShapeKind::Plane;
    g->size = {800, 1, 800};
    g->color = {0.3f, 0.6f, 0.25f, 1};
    return g;
}

inline bool Near(frontend::Pixel p, engine::Color c, int tolerance = 3) {
    frontend::Pixel q = frontend::PackColor(c);
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    return d(frontend::Red(p), frontend::Red(q)) <= tolerance &&
           d(frontend::Green(p), frontend::Green(q)) <= tolerance &&
           d(frontend::Blue(p), frontend::Blue(q)) <= tolerance;
}

}  // namespace desktop_test
