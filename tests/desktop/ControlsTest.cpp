// Keys, the game controller, tilt and the game's own on-screen controls all arrive as the
// player's one driving command, whichever steering mode the kit is set to.
#include <SDL.h>

#include <functional>
#include <sstream>

#include "app/Session.h"
#include "app/desktop/sdl/DesktopFrontend.h"
#include "app/desktop/sdl/SdlKeys.h"
#include "app/frontend/DriveInput.h"
#include "app/frontend/FrontEnd.h"
#include "app/frontend/UiLayout.h"
#include "app/scenario/Scenario.h"
#include "content/kit/UiKit.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DrivingCommand.h"
#include "tests/support/DesktopTest.h"

using namespace engine;
using desktop_test::DesktopTest;
using vehicle::DrivingCommand;
using vehicle::DrivingInput;
using vehicle::MobileController;

namespace {

// Feeds a DriveInput by hand, with no window and no SDL events. Whatever a test puts in pad and
// walk, and the keys it sets down in drive, stays in force from one Frame to the next, so a test
// has to clear them itself before it checks the next source on its own.
class ControlsTest : public DesktopTest {
  protected:
    // One frame: what the keys, the controller and the on-foot stick say, then the world steps.
    const DrivingCommand& Frame(bool tiltMode = false, float tilt = 0) {
        // Apply goes before Step so that the world steps on this frame's command. The result is a
        // reference, so read it before calling Frame again instead of keeping it to compare with a
        // later frame.
        drive.Apply(pad, walk, tiltMode, tilt);
        Step();
        return DrivingInput::Current();
    }

    frontend::DriveInput drive;
    frontend::PadState pad;
    frontend::WalkOutput walk;
};

TEST_F(ControlsTest, KeysWalkAndDriveAndSpaceIsTheHandbrake) {
    struct Case {
        std::vector<const char*> keys;
        DrivingCommand want;
    };
    // Fields left out of a wanted command are zero or false and are checked as such. With "s", "d"
    // and "left" down, right and left cancel, so steer and turn are both 0 while brake is 1 and
    // walk is -1. "w" and "up" together still give a throttle of 1, not 2.
    const Case cases[] = {
        {{"up"}, {.throttle = 1, .walk = 1}},
        {{"w", "a"}, {.steer = -1, .throttle = 1, .walk = 1, .turn = -1}},
        {{"down", "right"}, {.steer = 1, .brake = 1, .walk = -1, .turn = 1}},
        {{"s", "d", "left"}, {.brake = 1, .walk = -1}},
        {{"w", "up"}, {.throttle = 1, .walk = 1}},
        {{"space"}, {.handbrake = true}},
    };
    for (const Case& c : cases) {
        for (const char* k : c.keys) drive.SetKey(k, true);
        const DrivingCommand& got = Frame();
        EXPECT_EQ(got.steer, c.want.steer) << c.keys[0];
        EXPECT_EQ(got.throttle, c.want.throttle) << c.keys[0];
        EXPECT_EQ(got.brake, c.want.brake) << c.keys[0];
        EXPECT_EQ(got.handbrake, c.want.handbrake) << c.keys[0];
        EXPECT_EQ(got.walk, c.want.walk) << c.keys[0];
        EXPECT_EQ(got.turn, c.want.turn) << c.keys[0];
        EXPECT_TRUE(Input::KeyHeld(c.keys[0])) << "keys still reach Input";
        // Without this the keys of one case would still be down in the next.
        drive.ReleaseKeys();
        // Each operand runs a frame of its own, so two frames pass here with no key down.
        EXPECT_EQ(Frame().throttle + Frame().brake, 0) << c.keys[0];
        EXPECT_FALSE(Input::KeyHeld(c.keys[0]));
    }
}

TEST_F(ControlsTest, TheControllerAndTheWalkingStickDriveAndTiltTakesTheStick) {
    // The stick pulls right by 0.5 and the key left by 1. A sum would give -0.5, but the expected
    // steer is the full -1. The pad's throttle of 0.8 also comes out as walk, so the one pull
    // serves in the truck and on foot.
    pad = {0.5f, 0.8f, 0, true};
    drive.SetKey("left", true);  // the stronger pull steers, not the sum
    const DrivingCommand& both = Frame();
    EXPECT_EQ(both.steer, -1);
    EXPECT_FLOAT_EQ(both.throttle, 0.8f);
    EXPECT_TRUE(both.handbrake);
    EXPECT_FLOAT_EQ(both.walk, 0.8f);
    drive.ReleaseKeys();
    // The pad is put back to rest first, so that the walk and turn read below can come only from
    // the walking stick.
    pad = {};
    walk = {0.6f, -0.3f};
    EXPECT_FLOAT_EQ(Frame().walk, 0.6f);
    EXPECT_FLOAT_EQ(Frame().turn, -0.3f);
    walk = {};

    // The tilt goes out as an acceleration of length 1: with x at 0.6, y is -sqrt(1 - 0.36) =
    // -0.8. Steer must be 0 in that frame, or one movement of the stick would count twice. The pad
    // is left as it is, so the later frame outside tilt mode steers by the same 0.6.
    pad.steer = 0.6f;  // in tilt mode the controller's stick is the tilt, not steering again
    EXPECT_EQ(Frame(true, 0.6f).steer, 0);
    EXPECT_NEAR(Input::acceleration().x, 0.6f, 1e-5f);
    EXPECT_NEAR(Input::acceleration().y, -0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(Frame(false).steer, 0.6f);
    EXPECT_EQ(Input::acceleration().y, -1) << "no tilt outside the tilt mode";
}

// The names have to match the strings that Input::KeyHeld and SetKey take, such as "left" and
// "space". Android's back key shares the name "escape", and a key the engine has no name for gives
// an empty string.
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
    // SDL gives the mouse in window points. (320, 180) is the middle of the 640x360 window, and at
    // two pixels a point it becomes (640, 360), the middle of the 1280x720 picture, where the
    // button lies.
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 320;
    e.button.y = 180;
    fe.HandleEvent(e);
    // The event is reused with only its type changed, so the release falls on the same spot as the
    // press.
    e.type = SDL_MOUSEBUTTONUP;
    fe.HandleEvent(e);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::pointerPosition(), (Vector2{640, 360}));

    // SDL_Event is a union, so it is cleared before the fields of another kind of event are filled
    // in.
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    // SDL gives fingers as shares of the window, with y down from the top. Here x is 0.5 * 1280 =
    // 640, and y is 0.25 * 720 = 180 from the top, which is 720 - 180 = 540 from the bottom. SDL's
    // finger id of 77 comes out as touch 0.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    fe.HandleEvent(e);
    fe.BeforeStep(1.0f / 60);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::TouchAt(0).fingerId, 0);
    EXPECT_EQ(Input::TouchAt(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::TouchAt(0).position, (Vector2{640, 540})) << "pixels up from the bottom";
    // A lifted finger is reported as Ended for one frame, and the BeforeStep after that drops it
    // from the list.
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
    Step();
    EXPECT_EQ(DrivingInput::Current().steer, 1);
    // No key-up event is sent for "d" here: losing the focus must by itself let the key go, or the
    // truck would go on steering.
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    fe.HandleEvent(e);
    fe.BeforeStep(1.0f / 60);
    Step();
    EXPECT_FALSE(World::Get().hasFocus());
    EXPECT_EQ(DrivingInput::Current().steer, 0) << "keys are let go with the focus";
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    fe.HandleEvent(e);
    EXPECT_TRUE(World::Get().hasFocus());
    e = {};
    e.type = SDL_QUIT;
    EXPECT_FALSE(fe.HandleEvent(e));
}

// A level played up to the moment the truck can drive.
class DrivingTest : public DesktopTest {
  protected:
    // The base set-up comes first, since the session boots from its dataDir. A failed ASSERT in
    // SetUp keeps the test body from running, so the tests below can count on a level in play.
    void SetUp() override {
        DesktopTest::SetUp();
        session.Boot(dataDir, 60);
        std::istringstream script(desktop_test::kDriveScript);
        std::ostringstream out;
        ASSERT_EQ(app::RunScenario(script, session, out), 0) << out.str();
    }
    app::Session session;
};

// The kit's own pedal in the gameplay scene, held with the mouse through the whole front end.
TEST_F(DrivingTest, HoldingTheKitsGasPedalWithTheMouseDrivesTheTruck) {
    desktop::DesktopFrontend fe(std::make_unique<frontend::BlockTextRasterizer>(), nullptr);
    // Points and pixels are the same size here, so a rectangle from the 1280x720 layout can be
    // used directly as a mouse position.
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
    // BeforeStep hands the held pedal to the step that follows it. Sixty frames at the 60 a second
    // given to Boot make one second.
    for (int i = 0; i < 60; ++i) {
        fe.BeforeStep(session.frameSeconds());
        session.StepFrame();
    }
    EXPECT_GT(car->speed, before + 1) << "held for a second, the pedal speeds the truck up";
    e.type = SDL_MOUSEBUTTONUP;
    fe.HandleEvent(e);
    fe.BeforeStep(session.frameSeconds());
    session.StepFrame();
    session.StepFrame();
    EXPECT_EQ(car->Throttle(), 0) << "let go, the pedal is up";
}

// Each steering mode Settings offers, worked by touch on the game's own controls through the
// whole front end, turns the truck's front wheels; let go, they come back straight.
TEST_F(DrivingTest, EverySteeringModeTurnsTheWheelsByTouch) {
    frontend::FrontEnd fe(nullptr);
    fe.SetScreen(844, 390, 2);  // a phone on its side
    auto* car = World::Get().FindFirst<vehicle::CarController>();
    ASSERT_TRUE(car);
    // One steered mesh is enough to check, so the loop simply keeps the last it finds.
    MeshShape* front = nullptr;
    for (MeshShape* s : car->node()->FindAllInChildren<MeshShape>())
        if (s->motion.steers) front = s;
    ASSERT_TRUE(front) << "the truck has steered wheels";
    const std::string group = "GameplayCanvas/DriveCanvas/DriveControls/ButtonGroup/";
    // Gives an empty rectangle when the control is not live or has no place in the layout. The
    // width check in the loop below thus fails if a mode does not bring up its own control.
    auto rectOf = [&](const std::string& path) {
        Node* o = World::Get().FindByPath(group + path);
        for (auto& n : fe.Layout().nodes)
            if (n.object == o && o->isLive()) return n.screen;
        return Rect{};
    };
    auto frames = [&](int n, float tilt = 0) {
        for (int i = 0; i < n; ++i) {
            fe.BeforeStep(session.frameSeconds(), tilt, {});
            session.StepFrame();
        }
    };
    using Phase = frontend::FrontEnd::Phase;
    struct Case {
        MobileController mode;
        const char* control;
        // Where the finger goes down and then moves to, as shares of the control's box.
        std::vector<Vector2> path;
        float tilt;
        int sign;  // the way the wheels turn: 1 right, -1 left
    };
    // Around the wheel's middle (0.5, 0.5), with y counted downwards, the finger goes from (0,
    // -0.4) through (0.3, -0.3) to (0.4, 0), a quarter turn clockwise. The joystick is pulled left
    // by 0.4 of its width. Gyro has no finger path, only a tilt of 0.4.
    const Case cases[] = {
        {MobileController::TouchScreen, "TouchSteering/LeftButton", {{0.5f, 0.5f}}, 0, -1},
        // From the top round to the right: clockwise.
        {MobileController::SteeringWheel,
         "SteeringWheel",
         {{0.5f, 0.1f}, {0.8f, 0.2f}, {0.9f, 0.5f}},
         0,
         1},
        {MobileController::Joystick, "Joystick", {{0.5f, 0.5f}, {0.1f, 0.5f}}, 0, -1},
        {MobileController::Gyro, "GyroHint", {}, 0.4f, 1},
    };
    for (const Case& c : cases) {
        const char* mode = vehicle::ToString(c.mode);
        vehicle::VehicleSettings::SetMobileController(c.mode);
        // The frames let the controls change over to the new mode before the rectangle is
        // measured.
        frames(2);
        Rect r = rectOf(c.control);
        ASSERT_GT(r.width, 0) << mode << ": " << c.control << " is on screen";
        auto at = [&](Vector2 share) {
            return Vector2{r.x + r.width * share.x, r.y + r.height * share.y};
        };
        // The first point puts finger 5 down and later ones move it. It stays down through the
        // frames below, as the steering is read while it is held.
        for (std::size_t i = 0; i < c.path.size(); ++i)
            fe.Touch(i == 0 ? Phase::Down : Phase::Move, 5, at(c.path[i]));
        frames(20, c.tilt);
        // Steering between -0.2 and 0.2 counts as 0, so a slight drift cannot pass for a turn. The
        // wheel angle below has a band of its own, one degree either way.
        EXPECT_EQ(car->Steer() > 0.2f    ? 1
                  : car->Steer() < -0.2f ? -1
                                         : 0,
                  c.sign)
            << mode << " steers " << car->Steer();
        EXPECT_EQ(front->motion.steerDegrees > 1    ? 1
                  : front->motion.steerDegrees < -1 ? -1
                                                    : 0,
                  c.sign)
            << mode << " turns the wheels " << front->motion.steerDegrees;
        // Gyro has no finger to lift: its release is the next call to frames, where the tilt falls
        // back to the default 0.
        if (!c.path.empty()) fe.Touch(Phase::Up, 5, at(c.path.back()));
        frames(40);
        EXPECT_EQ(car->Steer(), 0) << mode << " let go";
        EXPECT_NEAR(front->motion.steerDegrees, 0, 0.5f) << mode << " let go";
    }
}

}  // namespace
