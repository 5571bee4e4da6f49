// The car controller with its kinematic driving model, the gear button, the chase camera,
// the on-screen steering controls and the walker.
#include <cmath>

#include "platform/vehicle/CarController.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/DashboardGearButton.h"
#include "platform/vehicle/JoystickControl.h"
#include "platform/vehicle/MobileSteeringControls.h"
#include "platform/vehicle/SteeringWheelControl.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/Walker.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeldCommand.h"

#include <cmath>
#include <functional>

namespace {

using namespace engine;
using testing_support::HeldCommand;
using vehicle::CarController;
using vehicle::DrivingCommand;
using vehicle::DrivingInput;

// Sits on a node and notes, in order, the names of the volumes it enters and leaves. A repeated
// event adds a repeated name, so comparing the whole list also checks that each event came just
// once.
class Recorder : public Component {
  public:
    std::vector<std::string> entered, left;
    void OnVolumeEnter(Collider& other) override { entered.push_back(other.node()->name); }
    void OnVolumeLeave(Collider& other) override { left.push_back(other.node()->name); }
};

// Starts each test with a truck at the origin, facing along +z, its engine not started. The
// pointers are plain ones into the world: they are set after the base SetUp has emptied it and are
// dead once the base TearDown resets it.
class VehicleKitTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        vehicle::VehicleSettings::Reset();
        truck = Node::Create("Truck");
        body = truck->Add<MovingBody>();
        truck->Add<BoxCollider>()->size = {2, 2, 6};
        car = truck->Add<CarController>();
        recorder = truck->Add<Recorder>();
    }
    void TearDown() override {
        // The tilt and the steering mode are set through static calls, outside the world, so they
        // are put back here to keep one test's input out of the next.
        Input::Reset();
        vehicle::VehicleSettings::Reset();
        EngineTest::TearDown();
    }
    // A trigger box reports overlaps without blocking. It is 2 deep along z, so one placed at z =
    // 20 spans 19 to 21.
    Node* Volume(const std::string& name, Vector3 at) {
        Node* o = Node::Create(name);
        o->transform().SetPosition(at);
        auto* box = o->Add<BoxCollider>();
        box->isTrigger = true;
        box->size = {8, 4, 2};
        return o;
    }
    float Z() const { return truck->transform().position().z; }

    Node* truck = nullptr;
    MovingBody* body = nullptr;
    CarController* car = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(VehicleKitTest, ThrottleDrivesOnlyWithTheEngineRunning) {
    {
        // The inner scope bounds the hold: when `gas` is destroyed its frame hook goes, and the
        // ten seconds after it run without throttle.
        HeldCommand gas({.throttle = 1});
        StepSeconds(1);
        EXPECT_EQ(Z(), 0);
        car->StartEngine();
        StepSeconds(2);
        EXPECT_GT(Z(), 5);
        EXPECT_GT(car->speed, 0);
        EXPECT_LE(car->speed, car->maxSpeed);
        // The engine is stopped while the throttle is still held, so the truck has to roll out
        // from speed.
        car->KillEngine();
    }
    StepSeconds(10);
    EXPECT_EQ(car->speed, 0);  // rolled to a stop
}

TEST_F(VehicleKitTest, DrivingThroughAVolumeEntersAndLeavesIt) {
    Volume("Gate", {0, 0, 20});
    car->StartEngine();
    HeldCommand gas({.throttle = 1});
    // The truck must clear the gate, not just reach it: with a collider 6 long its centre has to
    // pass z = 24 before the rear leaves the far side at 21.
    StepSeconds(5);
    EXPECT_EQ(recorder->entered, std::vector<std::string>{"Gate"});
    EXPECT_EQ(recorder->left, std::vector<std::string>{"Gate"});
}

TEST_F(VehicleKitTest, ReverseGearFromTheGearButtonBacksUpAndGearZeroGoesForwardAgain) {
    Node* dash = Node::Create("Dash");
    auto* gear = dash->Add<vehicle::DashboardGearButton>();
    car->StartEngine();
    // In this button's numbering 2 is reverse and 0 is forward.
    gear->ChangeGear(2);
    EXPECT_TRUE(car->inReverse());
    // The throttle stays positive in reverse; the gear decides the direction. Speed is signed, so
    // backing up is negative and its limit is -maxReverseSpeed.
    HeldCommand gas({.throttle = 1});
    StepSeconds(2);
    EXPECT_LT(Z(), -2);
    EXPECT_GE(car->speed, -car->maxReverseSpeed);
    // The gear changes while the truck still rolls backwards under throttle, so its speed has to
    // pass through zero before it can become positive.
    gear->ChangeGear(0);
    EXPECT_EQ(car->gear(), vehicle::Gear::Forward);
    StepSeconds(4);  // slows, stops, then drives forward
    EXPECT_GT(car->speed, 0);
    gear->ChangeGear(7);  // not a gear: nothing changes
    EXPECT_EQ(car->gear(), vehicle::Gear::Forward);
}

TEST_F(VehicleKitTest, BrakeAndHandbrakeStopAndAFrozenBodyDoesNotMove) {
    car->StartEngine();
    // Each way of stopping is tried from speed. The first pass ends at a standstill, so the second
    // starts from the same state.
    for (DrivingCommand stop : {DrivingCommand{.brake = 1}, DrivingCommand{.handbrake = true}}) {
        {
            // The throttle has to be let go before the brake is held: a frame's writes are merged
            // field by field, so both holds together would brake and drive at once.
            HeldCommand gas({.throttle = 1});
            StepSeconds(2);
        }
        HeldCommand brake(stop);
        StepSeconds(3);
        EXPECT_EQ(car->speed, 0) << "braking never turns into reversing";
    }
    // Both holds from the loop have ended, so this one drives the truck up to speed again for the
    // checks on hiding and freezing.
    HeldCommand gas({.throttle = 1});
    StepSeconds(1);
    truck->Activate(false);  // hidden while moving: shown again, it stands
    EXPECT_EQ(car->speed, 0);
    EXPECT_EQ(body->velocity, Vector3::Zero());
    truck->Activate(true);
    float z = Z();
    // The throttle is still held, so an unchanged z shows that the frozen body ignores it.
    body->followsPhysics = false;
    StepSeconds(1);
    EXPECT_EQ(Z(), z);
}

TEST_F(VehicleKitTest, SteeringTurnsTheHeadingOnlyWhileMoving) {
    car->StartEngine();
    {
        // Full steering without throttle: the truck stands, so its heading must not change.
        HeldCommand steer({.steer = 1});
        StepSeconds(1);
        EXPECT_NEAR(truck->transform().anglesDegrees().y, 0, 1e-3);
    }
    HeldCommand drive({.steer = 1, .throttle = 1});
    StepSeconds(1);
    // Brings the angle into 0 to 360, whichever way the engine reports it: -20 becomes 340 and
    // fails the upper bound below, so a turn to the left cannot pass as one to the right.
    float yaw = std::fmod(truck->transform().anglesDegrees().y + 360, 360);
    EXPECT_GT(yaw, 5);
    EXPECT_LT(yaw, 90);
    EXPECT_GT(truck->transform().position().x, 0);  // turned right
}

// What several sources write for one frame, and what the frame after reads.
TEST_F(VehicleKitTest, TheStrongestWriteOfAFrameDrivesAndANewFrameStartsAtRest) {
    // `writes` go in, in order, before one frame, and `want` is what that frame must read. Fields
    // left out of a command are at rest.
    struct Case {
        const char* what;
        std::vector<DrivingCommand> writes;
        DrivingCommand want;
    };
    const Case cases[] = {
        {"nothing written: at rest", {}, {}},
        {"a resting source does not cancel a key",
         {{.steer = -1, .throttle = 1}, {}},
         {.steer = -1, .throttle = 1}},
        {"opposite pulls: the stronger wins, not their sum",
         {{.steer = 0.4f}, {.steer = -0.9f}},
         {.steer = -0.9f}},
        {"equally strong: the first writer", {{.turn = 0.5f}, {.turn = -0.5f}}, {.turn = 0.5f}},
        {"any source holds the handbrake",
         {{.handbrake = true}, {.brake = 0.3f}},
         {.brake = 0.3f, .handbrake = true}},
        {"out of range is cut to it, not a number is nothing",
         {{.steer = 7, .throttle = -1, .brake = std::nanf(""), .walk = -3}},
         {.steer = 1, .walk = -1}},
    };
    // Each field is settled on its own. Steering of 0.4 and -0.9 gives -0.9, not -0.5, while a
    // handbrake from one source and a brake of 0.3 from another both survive. A throttle of -1 is
    // cut to 0, as its range has no negative side, but steering and walking are cut to 1 and -1.
    for (const Case& c : cases) {
        for (const DrivingCommand& w : c.writes) DrivingInput::Write(w);
        // Writes are collected for the coming frame, so Current shows them only after a step.
        Step();
        const DrivingCommand& got = DrivingInput::Current();
        EXPECT_EQ(got.steer, c.want.steer) << c.what;
        EXPECT_EQ(got.throttle, c.want.throttle) << c.what;
        EXPECT_EQ(got.brake, c.want.brake) << c.what;
        EXPECT_EQ(got.handbrake, c.want.handbrake) << c.what;
        EXPECT_EQ(got.walk, c.want.walk) << c.what;
        EXPECT_EQ(got.turn, c.want.turn) << c.what;
        // Nothing is written before this second step, so whatever is still set would have leaked
        // from the frame before.
        Step();
        EXPECT_EQ(DrivingInput::Current().steer, 0) << c.what << ": the next frame is at rest";
        EXPECT_FALSE(DrivingInput::Current().handbrake) << c.what;
    }
    // A write in the middle of a frame (a widget's Update) is the next frame's, not this one's.
    DrivingInput::Write({.steer = 1});
    EXPECT_EQ(DrivingInput::Current().steer, 0);
    Step();
    EXPECT_EQ(DrivingInput::Current().steer, 1);
    EXPECT_EQ(car->Steer(), 1) << "the player's car drives on it";
    // A car that is not player-driven takes its steering from its own command, which is at rest
    // here.
    car->playerDriven = false;
    EXPECT_EQ(car->Steer(), 0) << "a car of its own does not";
}

TEST_F(VehicleKitTest, ChaseCameraFollowsBehindOrAtTheWheel) {
    Node* camObject = Node::Create("Chase");
    auto* lens = camObject->Add<Camera>();
    auto* chase = camObject->Add<vehicle::ChaseCamera>();
    chase->TPSDistance = 33;
    chase->TPSHeight = 8;
    chase->TPSPitch = 16.2f;
    chase->TPSMinimumFOV = 40;
    // With the truck at z = 100 and no scenery about, a distance of 33 puts the camera at z = 67
    // and a height of 8 at y = 8, reached within a single frame.
    truck->transform().SetPosition({0, 0, 100});
    Step();
    Vector3 p = camObject->transform().position();
    EXPECT_NEAR(p.z, 67, 1e-3);
    EXPECT_NEAR(p.y, 8, 1e-3);
    EXPECT_NEAR(camObject->transform().anglesDegrees().x, 16.2f, 1e-2);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 40);
    // The bounds below tell the views apart: the first one stood at z = 67 and y = 8, this one is
    // within 10 of the truck and lower than 2.
    chase->ChangeCamera(2);
    Step();
    EXPECT_GT(camObject->transform().position().z, 90);
    EXPECT_LT(camObject->transform().position().y, 2);
}

TEST_F(VehicleKitTest, ChaseCameraKeepsOutOfStillScenery) {
    Node* camObject = Node::Create("Chase");
    auto* chase = camObject->Add<vehicle::ChaseCamera>();
    chase->TPSDistance = 20;
    chase->TPSHeight = 5;
    // Makes a box with a collider and no moving body, which is what the camera treats as scenery.
    auto still = [](const char* name, Vector3 at, Vector3 size) {
        Node* o = Node::Create(name);
        o->transform().SetPosition(at);
        o->Add<BoxCollider>()->size = size;
        return o;
    };
    // Centred at -0.5 and 1 thick, so its top is at y = 0.
    Node* ground = still("Ground", {0, -0.5f, 0}, {400, 1, 400});
    auto lens = [&] { return camObject->transform().position(); };
    Step();
    EXPECT_NEAR(lens().z, -20, 1e-3) << "a clear boom is all out";
    // The boom runs from a pivot at boomPivotHeight over the truck to the camera, so its full
    // length is the hypotenuse of 20 back and the height left above the pivot.
    EXPECT_NEAR(chase->boomReach(), std::hypot(20.0f, 5 - chase->boomPivotHeight), 1e-3);

    // A stack across the boom: in at once, short of it by the clearance.
    Node* stack = still("Stack", {0, 4, -12}, {20, 8, 4});
    // The stack is 4 deep around z = -12, so its near face is at -10. The camera has to stop in
    // front of that by about the clearance; the factor 0.9 leaves some slack.
    Step();
    EXPECT_GT(lens().z, -10 + chase->clearance * 0.9f);
    EXPECT_LT(lens().z, -9);
    // A car driving by behind is no scenery.
    Node* passing = still("Passing", {0, 1, -15}, {2, 2, 4});
    // A moving body marks the box as traffic even though physics does not move it. It stays behind
    // the truck for the checks that follow and must not hold the camera in.
    passing->Add<MovingBody>()->followsPhysics = false;
    // With the stack gone the way is clear again. Pulling in was immediate, but going out is
    // gradual: after one frame the camera is between -10 and -19, and within two seconds it is
    // back at -20.
    stack->Activate(false);
    Step();
    float justOut = lens().z;
    EXPECT_LT(justOut, -10) << "eases out";
    EXPECT_GT(justOut, -19) << "not all at once";
    StepSeconds(2);
    EXPECT_NEAR(lens().z, -20, 0.05f);

    // Never below the ground, even where the boom points into it.
    chase->TPSHeight = -3;
    // A height of -3 would put the camera under the ground's top at y = 0, so it has to be held
    // above it by the clearance.
    StepSeconds(1);
    EXPECT_GE(lens().y, chase->clearance - 1e-3f);
    EXPECT_LT(lens().y, 1.5f);
    chase->TPSHeight = 5;

    // A car put elsewhere takes the camera along at once, however close it was held.
    Node* hill = still("Hill", {0, 5, -118}, {30, 10, 30});
    truck->transform().SetPosition({0, 0, -100});
    Step();
    EXPECT_GT(lens().z, -103 + chase->clearance * 0.9f) << "held short of the hill";
    EXPECT_LT(lens().z, -100);
    // A jump of 150 from a spot where the boom was held to less than 3. Easing out from there
    // would miss 50 - 20 = 30 after one frame, so the exact check shows that a jump skips the
    // easing.
    truck->transform().SetPosition({0, 0, 50});
    Step();
    EXPECT_NEAR(lens().z, 30, 1e-3);
    // Takes the earlier obstacles away so that just the post can limit the wheel view.
    hill->Activate(false);
    ground->Activate(false);

    // The wheel view comes out of the car's side only as far as it is clear.
    chase->ChangeCamera(vehicle::CameraMode::WHEEL);
    // 0.4 wide around x = -1.5, so the side facing the car is at -1.3. The camera must stay
    // between that and the car's middle line at x = 0.
    still("Post", {-1.5f, 1, 46.5f}, {0.4f, 4, 0.4f});
    Step();
    EXPECT_GT(lens().x, -1.3f + chase->clearance * 0.9f);
    EXPECT_LT(lens().x, 0);
}

// Each steering mode shows its own control, and holding it writes the player's command: the
// arrows, the wheel dragged round its centre, the joystick pushed aside, the phone tilted.
TEST_F(VehicleKitTest, OnScreenControlsFollowTheSteeringModeAndSteerTheTruck) {
    Node* canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    Node* panel = Node::Create("Controls", canvas);
    panel->Add<UiRect>()->Stretch();
    auto* controls = panel->Add<vehicle::MobileSteeringControls>();
    // The widgets share one place and size, which works because one steering mode shows just one
    // of them.
    auto widget = [&](const char* name, Vector2 at) {
        Node* o = Node::Create(name, panel);
        auto* r = o->Add<UiRect>();
        r->anchorMin = r->anchorMax = {0, 0};
        r->offset = at;
        r->size = {200, 200};
        o->Add<Image>();
        return o;
    };
    controls->touchButtons = widget("Arrows", {200, 800});
    controls->steeringWheel = widget("Wheel", {200, 800})->Add<vehicle::SteeringWheelControl>();
    Node* stick = widget("Stick", {200, 800});
    controls->joystick = stick->Add<vehicle::JoystickControl>();
    controls->gyroHint = widget("Tilt", {200, 800});
    // The joystick has the same rectangle as the wheel, so this centre serves the gestures on
    // both.
    Vector2 c = controls->steeringWheel->node()->Get<UiRect>()->CanvasRect().center();

    using M = vehicle::MobileController;
    // `hold` and `letGo` act out one gesture on the control called `shown`, and `steer` is what
    // the truck must read while it lasts.
    struct Case {
        M mode;
        Node* shown;
        std::function<void()> hold, letGo;
        float steer;
    };
    auto* wheel = controls->steeringWheel.get();
    auto* joystick = controls->joystick.get();
    const Case cases[] = {
        {M::TouchScreen, controls->touchButtons.get(), [&] { controls->leftHeld = true; },
         [&] { controls->leftHeld = false; }, -1},
        // A quarter turn clockwise, from the top round to the right: half of full lock.
        {M::SteeringWheel, wheel->node(),
         [&] {
             // y grows downwards, so c.y - 80 is the top of the wheel. The drag goes round in two
             // steps of 45 degrees, 57 being about 80 x cos 45°; the 90 degrees in all are half of
             // the 180 at full lock.
             wheel->OnPress({{c.x, c.y - 80}});
             wheel->OnDrag({{c.x + 57, c.y - 57}});
             wheel->OnDrag({{c.x + 80, c.y}});
         },
         [&] { wheel->OnRelease({}); }, 0.5f},
        {M::Joystick, stick,
         [&] {
             joystick->OnPress({c});
             // 50 to the left out of a half width of 100 gives -0.5; the 30 downwards does not
             // count towards steering.
             joystick->OnDrag({{c.x - 50, c.y + 30}});
         },
         [&] { joystick->OnRelease({}); }, -0.5f},
        {M::Gyro, controls->gyroHint.get(),
         [] {
             // A sideways pull of 0.2 steers by 0.4, twice its size. Letting go returns to a pull
             // straight down, which steers nothing.
             Input::SetAcceleration({0.2f, -1, 0});
         },
         [] {
             Input::SetAcceleration({0, -1, 0});
         },
         0.4f},
    };
    car->StartEngine();
    for (const Case& k : cases) {
        vehicle::VehicleSettings::SetMobileController(k.mode);
        // The controls are switched during a frame, so this step has to come before the check of
        // what is shown and before the gesture.
        Step();
        for (Node* set :
             {controls->touchButtons.get(), wheel->node(), stick, controls->gyroHint.get()})
            EXPECT_EQ(set->isActive(), set == k.shown) << ToString(k.mode) << " " << set->name;
        k.hold();
        controls->gasHeld = true;
        Step(2);  // written in one frame's update, driven on in the next
        EXPECT_NEAR(car->Steer(), k.steer, 1e-4f) << ToString(k.mode);
        EXPECT_FLOAT_EQ(car->Throttle(), 1) << ToString(k.mode);
        k.letGo();
        controls->gasHeld = false;
        Step(30);  // the wheel turns back in half a second
        EXPECT_EQ(car->Steer(), 0) << ToString(k.mode) << " let go";
    }
    // Hidden while held (the set switches), a control lets go.
    vehicle::VehicleSettings::SetMobileController(M::SteeringWheel);
    Step();
    wheel->OnPress({{c.x, c.y - 80}});
    wheel->OnDrag({{c.x + 80, c.y}});
    EXPECT_FLOAT_EQ(wheel->node()->Get<Image>()->turnDegrees, 90) << "its picture turns with it";
    vehicle::VehicleSettings::SetMobileController(M::TouchScreen);
    // No OnRelease is sent here: hiding the wheel must drop the hold by itself. It also puts the
    // turn to 0 at once, where two frames of turning back would have covered only 18 of the 90
    // degrees.
    Step(2);
    EXPECT_EQ(wheel->turn(), 0);
    EXPECT_FALSE(wheel->held());
}

TEST_F(VehicleKitTest, TheWheelStopsAtFullLockAndTurnsBackWhenLetGo) {
    Node* o = Node::Create("Wheel");
    o->Add<UiRect>()->size = {200, 200};
    auto* wheel = o->Add<vehicle::SteeringWheelControl>();
    Vector2 c = o->Get<UiRect>()->CanvasRect().center();
    Vector2 top{c.x, c.y - 80}, right{c.x + 80, c.y}, bottom{c.x, c.y + 80}, left{c.x - 80, c.y};
    wheel->OnPress({top});
    // The drags add up to 450 degrees, but the wheel is held at 180, which is full lock.
    for (Vector2 p : {right, bottom, left, top, right}) wheel->OnDrag({p});  // past full lock
    EXPECT_FLOAT_EQ(wheel->turn(), 1);
    // A quarter turn back gives 90 / 180 = 0.5 because the turning past the lock was not stored;
    // counted from 450 the wheel would still be at full lock.
    for (Vector2 p : {top}) wheel->OnDrag({p});  // turning back acts at once
    EXPECT_FLOAT_EQ(wheel->turn(), 0.5f);
    wheel->OnRelease({});
    // The wheel stands at 90 degrees, and 90 / 540 is a sixth of a second, so one long frame
    // brings it just to the centre.
    Step(1, 1.0f / 6);  // 540 degrees a second back towards the centre
    EXPECT_NEAR(wheel->degrees(), 0, 1e-3f);
    wheel->OnPress({top});
    // Two quarter turns the other way make -180. Somewhere on the circle the measured angle jumps
    // by 360, so each drag has to count the short way round.
    for (Vector2 p : {left, bottom}) wheel->OnDrag({p});  // anticlockwise, across the wrap
    EXPECT_FLOAT_EQ(wheel->turn(), -1);
}

TEST_F(VehicleKitTest, WalkerWalksWithTheInputIntoAVolume) {
    Node* person = Node::Create("Person");
    person->Add<MovingBody>();
    person->Add<BoxCollider>();
    person->Add<vehicle::Walker>();
    auto* seen = person->Add<Recorder>();
    person->transform().SetPosition({20, 0, 0});
    // Turned half round, the person faces -z, towards the porch and away from the path. An entry
    // in the wrong volume would show walking that ignores the heading.
    person->transform().SetRotation(Quaternion::FromAngles(0, 180, 0));
    Volume("Path", {20, 0, 6});  // behind the walker
    Volume("Porch", {20, 0, -6});
    {
        HeldCommand walk({.throttle = 1, .walk = 1});  // the truck's part is not the walker's
        StepSeconds(1.5);
    }
    EXPECT_EQ(seen->entered, std::vector<std::string>{"Porch"});
    {
        // The two fields pull opposite ways, so the heading shows which one the walker obeys: from
        // 180 it reaches 270, which is `turn`, at about 120 degrees a second.
        HeldCommand turn({.steer = -1, .turn = 1});
        StepSeconds(0.75);  // turns on the spot
    }
    EXPECT_NEAR(std::fmod(person->transform().anglesDegrees().y + 360, 360), 270, 3);
    Vector3 at = person->transform().position();
    // Hiding and showing the walker must leave no motion behind, so with no command held its
    // position stays exactly the same.
    person->Activate(false);
    person->Activate(true);
    StepSeconds(0.5);
    EXPECT_EQ(person->transform().position(), at);
}

}  // namespace

namespace {

using namespace engine;

// Adds a wheel, limb or lamp as a cylinder tagged with the part it plays and the glow it has. The
// tests then read the resulting motion from the returned shape, which belongs to its node.
MeshShape* Part(Node* parent, const char* name, Vector3 at, ShapePart part,
                Glow glow = Glow::None) {
    Node* o = Node::Create(name, parent);
    o->transform().SetLocalPosition(at);
    auto* s = o->Add<MeshShape>();
    s->kind = ShapeKind::Cylinder;
    s->size = {1, 0.4f, 1};  // half a metre across the hub
    s->look.part = part;
    s->look.glow = glow;
    return s;
}

class ShapeMotionTest : public testing_support::EngineTest {};

TEST_F(ShapeMotionTest, ACarTurnsItsWheelsByDistanceSteersTheFrontAndLightsItsBrakeLamps) {
    Node* truck = Node::Create("Truck");
    auto* car = truck->Add<vehicle::CarController>();
    // Makes the car obey its own `command`, so the test can set steering and brake directly
    // without writing player input.
    car->playerDriven = false;
    MeshShape* front = Part(truck, "FrontWheel", {1, 0.5f, 2}, ShapePart::Wheel);
    MeshShape* rear = Part(truck, "RearWheel", {1, 0.5f, -2}, ShapePart::Wheel);
    MeshShape* lamp = Part(truck, "Lamp", {0, 1, -3}, ShapePart::Fixed, Glow::Brake);
    // A car carried on the truck turns its own wheels.
    Node* trailer = Node::Create("Trailer", truck);
    trailer->Add<vehicle::CarController>()->playerDriven = false;
    MeshShape* towed = Part(trailer, "TowedWheel", {0, 0.5f, -6}, ShapePart::Wheel);
    car->command.steer = 0.5f;
    Step();
    // Taken after a first frame, so the roll below is measured as a difference and does not depend
    // on where the spin started.
    float turned = rear->motion.spinDegrees;
    // Half a metre rolled on a wheel of half a metre's radius: one radian. The speed is held,
    // as the engine is off and the driving model would bring the truck to rest.
    for (int i = 0; i < 30; ++i) {
        car->speed = 1;
        Step();
    }
    EXPECT_FLOAT_EQ(front->motion.spinDegrees, rear->motion.spinDegrees);
    // (less a little: each frame's physics slows it before the wheels are turned)
    EXPECT_NEAR(rear->motion.spinDegrees - turned, 0.5f / 0.5f * math::kDegreesPerRadian, 3);
    EXPECT_TRUE(front->motion.steers);
    EXPECT_FLOAT_EQ(front->motion.steerDegrees, 16);
    EXPECT_FALSE(rear->motion.steers);
    // Each wheel's motion refers to the car that turns it. The towed wheel is below both cars, so
    // its frame has to be the nearer one, the trailer.
    EXPECT_EQ(front->motion.frame.get(), truck);
    EXPECT_EQ(towed->motion.frame.get(), trailer);
    EXPECT_FALSE(lamp->motion.lit);
    // The engine was never started, so this also shows that the brake lamp does not need it.
    car->command.brake = 1;
    Step();
    EXPECT_TRUE(lamp->motion.lit);
}

TEST_F(ShapeMotionTest, AWalkerSwingsArmsAndLegsOppositeWaysOnlyWhileItWalks) {
    Node* walker = Node::Create("Walker");
    walker->Add<vehicle::Walker>();
    MeshShape* leftArm = Part(walker, "ArmLeft", {-0.3f, 1.5f, 0}, ShapePart::LeftArm);
    MeshShape* leftLeg = Part(walker, "LegLeft", {-0.1f, 0.9f, 0}, ShapePart::LeftLeg);
    MeshShape* rightLeg = Part(walker, "LegRight", {0.1f, 0.9f, 0}, ShapePart::RightLeg);
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        // The node is moved by hand, with no walking command, so the swing has to come from the
        // distance covered: 0.05 a frame is 3 a second.
        walker->transform().SetPosition(walker->transform().position() + Vector3{0, 0, 0.05f});
        Step();
        // Checked in each frame, as the limbs must stay opposite through the whole stride. The
        // left arm goes against the left leg and therefore with the right one.
        EXPECT_FLOAT_EQ(leftLeg->motion.swingDegrees, -rightLeg->motion.swingDegrees);
        EXPECT_FLOAT_EQ(leftArm->motion.swingDegrees, -leftLeg->motion.swingDegrees);
        // A swing passes through zero twice in a stride, so the widest angle is kept; the last
        // frame alone could be near zero.
        widest = std::max(widest, std::fabs(leftLeg->motion.swingDegrees));
    }
    EXPECT_GT(widest, 10) << "a stride at a walk";
    Step(120);  // standing still, the swing eases out
    EXPECT_LT(std::fabs(leftLeg->motion.swingDegrees), 0.5f);
}

}  // namespace
