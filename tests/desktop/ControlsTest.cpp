// Keys, on-screen controls, tilt and game-controller input arrive as the engine's Input axes,
// keys and acceleration, whichever steering mode the kit is set to.
#include <SDL.h>

#include <sstream>

#include "app/Session.h"
#include "app/desktop/sdl/DesktopFrontend.h"
#include "app/desktop/sdl/SdlKeys.h"
#include "app/frontend/DriveInput.h"
#include "app/frontend/OnScreenControls.h"
#include "app/frontend/UiLayout.h"
#include "app/scenario/Scenario.h"
#include "content/kit/UiKit.h"
#include "platform/vehicle/CarController.h"
#include "tests/support/DesktopTest.h"

using namespace engine;
using desktop_test::DesktopTest;
using frontend::OnScreenControls;
using vehicle::MobileController;
using Part = frontend::OnScreenControls::Part;

namespace {

class ControlsTest : public DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        controls.SetScreen(1280, 720);
        controls.SetVisible(true);
    }
    void Frame(MobileController mode, float dt = 1.0f / 60, float tilt = 0) {
        controls.Update(mode, dt, tilt);
        drive.Apply(controls.output(), pad);
        Step();
    }
    Vector2 Centre(Part p) { return controls.RectOf(p).center(); }

    OnScreenControls controls;
    frontend::DriveInput drive;
    frontend::PadState pad;
};

TEST_F(ControlsTest, ArrowsAndWasdDriveTheAxesAndSpaceIsTheBrake) {
    struct Case {
        std::vector<const char*> keys;
        float horizontal, vertical;
    };
    for (const Case& c : std::vector<Case>{{{"up"}, 0, 1},
                                           {{"w", "a"}, -1, 1},
                                           {{"down", "right"}, 1, -1},
                                           {{"s", "d", "left"}, 0, -1},
                                           {{"w", "up"}, 0, 1}}) {
        for (const char* k : c.keys) drive.SetKey(k, true);
        Frame(MobileController::TouchScreen);
        EXPECT_EQ(Input::Axis("Horizontal"), c.horizontal) << c.keys[0];
        EXPECT_EQ(Input::Axis("Vertical"), c.vertical) << c.keys[0];
        EXPECT_TRUE(Input::KeyHeld(c.keys[0]));
        drive.ReleaseKeys();
        Frame(MobileController::TouchScreen);
        EXPECT_FALSE(Input::KeyHeld(c.keys[0]));
    }
    drive.SetKey("space", true);
    Frame(MobileController::TouchScreen);
    EXPECT_TRUE(Input::KeyPressed("space"));
    // The handbrake pedal keeps it held after the key is let go, as one brake.
    ASSERT_TRUE(controls.PointerDown(0, Centre(Part::Handbrake)));
    drive.SetKey("space", false);
    Frame(MobileController::TouchScreen);
    EXPECT_TRUE(Input::KeyHeld("space"));
    EXPECT_FALSE(Input::KeyReleased("space"));
    controls.PointerUp(0, Centre(Part::Handbrake));
    Frame(MobileController::TouchScreen);
    EXPECT_TRUE(Input::KeyReleased("space"));
}

TEST_F(ControlsTest, TouchButtonsSteerAndPedalsDriveWithTwoFingers) {
    Frame(MobileController::TouchScreen);
    ASSERT_TRUE(controls.PointerDown(0, Centre(Part::Left)));
    ASSERT_TRUE(controls.PointerDown(1, Centre(Part::Gas)));
    Frame(MobileController::TouchScreen);
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_EQ(Input::Axis("Vertical"), 1);
    controls.PointerMove(0, Centre(Part::Right));  // the finger slides over to the other arrow
    Frame(MobileController::TouchScreen);
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    controls.PointerUp(0, Centre(Part::Right));
    controls.PointerUp(1, Centre(Part::Gas));
    ASSERT_TRUE(controls.PointerDown(2, Centre(Part::Brake)));
    Frame(MobileController::TouchScreen);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_EQ(Input::Axis("Vertical"), -1);
    EXPECT_FALSE(controls.PointerDown(3, {640, 360})) << "the middle of the screen is the game's";
}

TEST_F(ControlsTest, TheSteeringWheelTurnsWithTheDragStopsAtFullLockAndReturnsWhenLetGo) {
    Frame(MobileController::SteeringWheel);
    Rect r = controls.RectOf(Part::Wheel);
    Vector2 c = r.center();
    float rad = r.width * 0.4f;
    Vector2 top{c.x, c.y - rad}, right{c.x + rad, c.y}, bottom{c.x, c.y + rad},
        left{c.x - rad, c.y};
    ASSERT_TRUE(controls.PointerDown(0, top));
    controls.PointerMove(0, right);  // a quarter turn clockwise: steer right
    Frame(MobileController::SteeringWheel);
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.5f, 1e-4f);
    for (Vector2 p : {bottom, left, top, right}) controls.PointerMove(0, p);  // past full lock
    Frame(MobileController::SteeringWheel);
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), 1);
    controls.PointerUp(0, right);
    Frame(MobileController::SteeringWheel, 0.25f);  // 540 degrees a second back towards centre
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.25f, 1e-4f);
    Frame(MobileController::SteeringWheel, 1.0f);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

TEST_F(ControlsTest, JoystickAndTiltSteerAndHiddenControlsLetGo) {
    Frame(MobileController::Joystick);
    Rect r = controls.RectOf(Part::Stick);
    ASSERT_TRUE(controls.PointerDown(0, r.center()));
    controls.PointerMove(0, {r.center().x - r.width / 4, r.center().y});
    Frame(MobileController::Joystick);
    EXPECT_NEAR(Input::Axis("Horizontal"), -0.5f, 1e-4f);
    controls.PointerUp(0, r.center());
    Frame(MobileController::Joystick);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);

    Frame(MobileController::Gyro, 1.0f / 60, 0.6f);
    EXPECT_NEAR(Input::acceleration().x, 0.6f, 1e-5f);
    EXPECT_NEAR(Input::acceleration().y, -0.8f, 1e-5f);
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.6f, 1e-5f);
    pad.steer = 0.6f;  // the controller's stick is the tilt here, not added again
    Frame(MobileController::Gyro, 1.0f / 60, 0.6f);
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.6f, 1e-5f);

    ASSERT_TRUE(controls.PointerDown(1, Centre(Part::Gas)));
    controls.SetVisible(false);
    Frame(MobileController::Gyro, 1.0f / 60, 0.6f);
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_EQ(Input::acceleration().y, -1) << "no tilt while the controls are away";
}

TEST(SdlKeys, NamesKeysAsTheEngineDoes) {
    EXPECT_EQ(desktop::EngineKeyName(SDLK_w), "w");
    EXPECT_EQ(desktop::EngineKeyName(SDLK_LEFT), "left");
    EXPECT_EQ(desktop::EngineKeyName(SDLK_SPACE), "space");
    EXPECT_EQ(desktop::EngineKeyName(SDLK_AC_BACK), "escape");
    EXPECT_EQ(desktop::EngineKeyName(SDLK_7), "7");
    EXPECT_EQ(desktop::EngineKeyName(SDLK_F13), "");
}

// Events as SDL delivers them, through the whole front end.
TEST_F(DesktopTest, SdlEventsReachButtonsKeysTouchesAndFocus) {
    Node* canvas = content::MakeCanvas("Canvas");
    int clicks = 0;
    content::MakeButton(canvas, "Btn", {0, 0, 300, 150}, "Go", [&] { ++clicks; });
    desktop::DesktopFrontend fe(std::make_unique<frontend::BlockTextRasterizer>(), nullptr);
    fe.SetScreen(640, 360, 1280, 720);  // a high-DPI window: two pixels a point

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 320;
    e.button.y = 180;
    fe.HandleEvent(e);
    e.type = SDL_MOUSEBUTTONUP;
    fe.HandleEvent(e);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::pointerPosition(), (Vector2{640, 360}));

    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    fe.HandleEvent(e);
    fe.BeforeStep(1.0f / 60);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::TouchAt(0).fingerId, 0);
    EXPECT_EQ(Input::TouchAt(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::TouchAt(0).position, (Vector2{640, 540})) << "pixels up from the bottom";
    e.type = SDL_FINGERUP;
    fe.HandleEvent(e);
    fe.BeforeStep(1.0f / 60);
    EXPECT_EQ(Input::TouchAt(0).phase, TouchPhase::Ended);
    fe.BeforeStep(1.0f / 60);
    EXPECT_EQ(Input::touchCount(), 0);

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_d;
    fe.HandleEvent(e);
    fe.BeforeStep(1.0f / 60);
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    fe.HandleEvent(e);
    fe.BeforeStep(1.0f / 60);
    EXPECT_FALSE(World::Get().hasFocus());
    EXPECT_EQ(Input::Axis("Horizontal"), 0) << "keys are let go with the focus";
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    fe.HandleEvent(e);
    EXPECT_TRUE(World::Get().hasFocus());
    e = {};
    e.type = SDL_QUIT;
    EXPECT_FALSE(fe.HandleEvent(e));
}

// The kit's own pedal in the gameplay scene, held with the mouse through the whole front end.
TEST_F(DesktopTest, HoldingTheKitsGasPedalWithTheMouseDrivesTheTruck) {
    app::Session session;
    session.Boot(dataDir, 60);
    std::istringstream script(desktop_test::kDriveScript);
    std::ostringstream out;
    ASSERT_EQ(app::RunScenario(script, session, out), 0) << out.str();
    desktop::DesktopFrontend fe(std::make_unique<frontend::BlockTextRasterizer>(), nullptr);
    fe.SetScreen(1280, 720, 1280, 720);
    Node* gas =
        World::Get().FindByPath("GameplayCanvas/DriveCanvas/DriveControls/ButtonGroup/GasButton");
    ASSERT_TRUE(gas && gas->isLive());
    Rect r;
    for (auto& n : frontend::UiLayout::Build(1280, 720).nodes)
        if (n.object == gas) r = n.screen;
    auto* car = World::Get().FindFirst<vehicle::CarController>();
    ASSERT_TRUE(car);
    float before = car->speed;

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(r.center().x);
    e.button.y = static_cast<int>(r.center().y);
    fe.HandleEvent(e);
    for (int i = 0; i < 60; ++i) {
        fe.BeforeStep(session.frameSeconds());
        session.StepFrame();
    }
    EXPECT_FALSE(fe.controls().visible()) << "the kit's controls are on screen, not ours";
    EXPECT_GT(car->speed, before + 1) << "held for a second, the pedal speeds the truck up";
    e.type = SDL_MOUSEBUTTONUP;
    fe.HandleEvent(e);
    fe.BeforeStep(session.frameSeconds());
    session.StepFrame();
    EXPECT_EQ(car->throttleInput, 0) << "let go, the pedal is up";

    // The game hides its controls (the result panels do): ours still don't step in.
    World::Get().FindByPath("GameplayCanvas/DriveCanvas/DriveControls")->Activate(false);
    fe.BeforeStep(session.frameSeconds());
    EXPECT_FALSE(fe.controls().visible());
}

}  // namespace
