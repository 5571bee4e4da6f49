// The gameplay scene's truck on a Bullet raycast vehicle: pedals, gears and steering, trigger
// volumes, the kinematic switch, tipping over and the game's ways of moving the truck.
#include <cmath>

#include "game/gameplay/GameManagar.h"
#include "platform/physics/BulletWorld.h"
#include "platform/vehicle/KinematicDrivingModel.h"
#include "platform/vehicle/RealPhysics.h"
#include "tests/vehicle_physics/TruckRig.h"

namespace vehicle_physics_test {
namespace {

using namespace engine;

class TruckDrivingTest : public TruckRig {
  protected:
    // The null check covers the vehicle only: wheels() goes through model(), so the car must
    // already carry a Bullet driving model.
    bool StandsOnAllWheels() const {
        return wheels() && wheels()->WheelsOnGround() == wheels()->wheelCount() &&
               !model()->tippedOver();
    }
    // Comparable with position().y because the rig's ground has its top face at y = 0.
    float rideHeight() const { return model()->tuning().rideClearance; }
};

// The null check on the model is an ASSERT because each later wheels() call goes through that
// pointer.
TEST_F(TruckDrivingTest, StandsOnSixSprungWheelsAtItsRideHeight) {
    SpawnTruck({5, 0, 6});
    ASSERT_NE(model(), nullptr) << "the opt-in picks the Bullet model once Bullet is installed";
    EXPECT_EQ(wheels()->wheelCount(), 6) << "an 8 m truck rides on a front axle and a tandem";
    EXPECT_TRUE(StandsOnAllWheels());
    EXPECT_NEAR(position().y, rideHeight(), 0.1f);
    EXPECT_NEAR(position().x, 5, 0.05f);
    EXPECT_NEAR(position().z, 6, 0.05f);
    EXPECT_NEAR(car->speed, 0, 0.05f);
}

TEST_F(TruckDrivingTest, PedalsAndGearsSetTheSignedSpeedWithinTheTruckLimits) {
    struct Case {
        const char* name;
        int gear;
        bool engine;
        double seconds;
        // Both bounds are signed, so the reverse case expects -6.3 to -5.5, with the larger
        // magnitude as the minimum.
        float minSpeed, maxSpeed;  // car.speed at the end; negative is backwards
    };
    const float top = 20, reverse = 6;  // the first truck's and the controller's limits
    const Case cases[] = {
        {"pulls away", 0, true, 4, 10, 16},
        {"holds its top speed", 0, true, 25, top - 0.5f, top + 0.3f},
        {"reverses", 2, true, 6, -reverse - 0.3f, -reverse + 0.5f},
        {"neutral", 1, true, 3, -0.1f, 0.1f},
        {"engine off", 0, false, 3, -0.1f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh truck at the origin; SpawnTruck does not remove the previous
        // one.
        if (truck) Destroy(truck);
        SpawnTruck();
        // SpawnTruck leaves the engine running, so the engine-off case has to kill it afterwards.
        if (!c.engine) car->KillEngine();
        car->ChangeGear(c.gear);
        // Full throttle in every case: the gear alone decides whether it means forward (0),
        // nothing (1) or backwards (2).
        Drive(1, 0, c.seconds);
        EXPECT_GE(car->speed, c.minSpeed);
        EXPECT_LE(car->speed, c.maxSpeed);
        // Projecting the velocity on the truck's forward axis gives a signed speed, so this also
        // holds in reverse.
        EXPECT_NEAR(Vector3::Dot(body->velocity, truck->transform().forward()), car->speed, 0.1f)
            << "the speed of the step before";
        EXPECT_NEAR(position().x, 0, 0.5f) << "drives straight";
        EXPECT_TRUE(StandsOnAllWheels());
    }
}

TEST_F(TruckDrivingTest, BrakesToAStopFromTopSpeedAndStaysStopped) {
    SpawnTruck();
    Drive(1, 0, 25);
    float z0 = position().z;
    // At 9 m/s² a stop from 20 m/s takes about 2.2 s and 400 / 18 = 22 m, inside both the 3.5 s
    // and the 15 to 30 m allowed below.
    Drive(0, 0, 3.5, 1);
    EXPECT_NEAR(car->speed, 0, 0.1f);
    EXPECT_LT(position().z - z0, 30) << "about 9 m/s² of braking from 20 m/s";
    EXPECT_GT(position().z - z0, 15);
    float stopped = position().z;
    // The brake argument defaults to 0, so this releases the pedal and leaves the truck to stand
    // by itself.
    Drive(0, 0, 3);
    EXPECT_NEAR(position().z, stopped, 0.1f) << "rolling drag keeps a stopped truck still";
    EXPECT_TRUE(StandsOnAllWheels());
}

TEST_F(TruckDrivingTest, SteersTowardTheInputWithLessLockAtSpeed) {
    for (float steer : {1.0f, -1.0f}) {
        SCOPED_TRACE(steer);
        if (truck) Destroy(truck);
        SpawnTruck();
        Drive(0.5f, steer, 3);
        // Multiplying by steer folds left and right into one check: a heading of -30 with steer -1
        // counts as 30.
        EXPECT_GT(heading() * steer, 20) << "positive steering turns right (+x)";
        EXPECT_GT(position().x * steer, 1);
        EXPECT_NEAR(model()->steeringAngle(), steer * model()->tuning().maxSteerAngle, 0.15f);
        EXPECT_TRUE(StandsOnAllWheels());
    }
    Destroy(truck);
    SpawnTruck();
    Drive(1, 0, 25);
    Drive(1, 1, 1);
    const auto& t = model()->tuning();
    // At top speed a full steering input yields only the minSteerShare fraction of the lock, where
    // the slow turns above reached nearly all of it.
    EXPECT_NEAR(model()->steeringAngle(), t.maxSteerAngle * t.minSteerShare, 0.02f);
    EXPECT_TRUE(StandsOnAllWheels()) << "a full-lock flick at top speed keeps the truck up";
}

TEST_F(TruckDrivingTest, TriggerVolumeOnTheRoadReportsEnterAndLeave) {
    SpawnTruck();
    // The gate spans z = 29 to 31. The first three seconds end short of it, and the next three
    // carry the whole truck through, which the leave event needs.
    Trigger("Gate", {0, 2, 30}, {8, 4, 2});
    Drive(1, 0, 3);
    EXPECT_TRUE(triggers->entered.empty());
    Drive(1, 0, 3);
    EXPECT_EQ(triggers->entered, std::vector<std::string>{"Gate"});
    EXPECT_EQ(triggers->left, std::vector<std::string>{"Gate"});
}

TEST_F(TruckDrivingTest, KinematicSwitchHoldsTheTruckThenLetsItDriveOn) {
    SpawnTruck();
    Drive(1, 0, 4);
    body->followsPhysics = false;
    // One step lets the switch take effect before the pose is recorded; the exact comparison below
    // then allows no drift at all.
    Step();
    Vector3 held = position();
    Drive(1, 1, 2);
    EXPECT_EQ(position(), held);
    EXPECT_EQ(car->speed, 0);
    EXPECT_FALSE(wheels()->acting());

    body->followsPhysics = true;
    Drive(1, 0, 4);
    EXPECT_TRUE(wheels()->acting());
    EXPECT_GT(car->speed, 8);
    EXPECT_GT(position().z, held.z + 15);
    EXPECT_TRUE(StandsOnAllWheels());

    // Released, it may stand a long while (waiting for traffic) and still drive off.
    Drive(0, 0, 10, 1);
    // Ten seconds at rest is well past Bullet's default two-second deactivation time, so a body
    // allowed to sleep would show up here.
    Vector3 stood = position();
    Drive(1, 0, 3);
    EXPECT_GT(position().z, stood.z + 5) << "not fallen asleep";
}

TEST_F(TruckDrivingTest, TipsOverOnASideRampAndTheRespawnRightsIt) {
    SpawnTruck();
    // A short 15 degree ramp under the right-hand wheels only, starting flush with the ground;
    // the truck comes off it on its side, clear of its end.
    const float angle = 15, length = 8;
    float s = std::sin(angle * math::kRadiansPerDegree),
          c = std::cos(angle * math::kRadiansPerDegree);
    // The centre is placed so that the near top edge lies at y = 4s - 0.2c + 0.2c - 4s = 0, at
    // about z = 40. The far end rises to 8 sin 15° = 2.07 m, and x runs from 0.4 to 2.8, leaving
    // the left wheels on the ground.
    Box("Ramp", {1.6f, length / 2 * s - 0.2f * c, 40 + length / 2 * c}, {2.4f, 0.4f, length},
        {-angle, 0, 0});
    while (position().z < 30) {
        // Switching the throttle around 14 m/s fixes the approach speed; from z = 30 the truck
        // coasts the last ten metres.
        car->command.throttle = car->speed < 14 ? 1.0f : 0.0f;
        Step();
    }
    Drive(0, 0, 6);
    ASSERT_TRUE(model()->tippedOver());
    EXPECT_EQ(wheels()->WheelsOnGround(), 0);
    // Taken while the truck still lies on its side, since the respawn changes its pose.
    float lyingYaw = heading();

    Node* holder = Node::Create("GameManager");
    holder->Activate(false);  // only its respawn is wanted, not a level run
    auto* gm = holder->Add<trundlo::GameManagar>();
    gm->playertruck = truck;
    gm->rb = body;
    gm->DrivecarController = car;
    gm->RespawnCar();
    Drive(0, 0, 4);
    EXPECT_FALSE(model()->tippedOver());
    EXPECT_TRUE(StandsOnAllWheels());
    EXPECT_NEAR(position().y, rideHeight(), 0.1f);
    EXPECT_NEAR(heading(), lyingYaw, 15) << "righted where it lay, facing about the same way";
    Drive(1, 0, 3);
    EXPECT_GT(car->speed, 5) << "drives on";
}

TEST_F(TruckDrivingTest, HiddenPlacedAndShownAgainTheTruckStandsAtTheSpotAndReverses) {
    SpawnTruck();
    Drive(1, 0, 4);
    // The trailer yard's manoeuvre: hide, place at the spot, stop, show.
    truck->Activate(false);
    // Time passes while the truck is hidden, so the placement below happens well after the model
    // last drove it.
    StepSeconds(0.5);
    truck->transform().SetPositionAndRotation({30, 0, 70}, Quaternion::FromAngles(0, 90, 0));
    // The truck was hidden at driving speed; without clearing both the body's velocities and the
    // car's speed it could roll off the spot once shown.
    body->velocity = body->angularVelocity = Vector3::Zero();
    car->speed = 0;
    truck->Activate(true);
    Drive(0, 0, 2);
    EXPECT_NEAR(position().x, 30, 0.2f);
    EXPECT_NEAR(position().z, 70, 0.2f);
    EXPECT_NEAR(heading(), 90, 1);
    EXPECT_TRUE(StandsOnAllWheels());
    car->ChangeGear(2);
    Drive(1, 0, 3);
    EXPECT_LT(car->speed, -3);
    // Yaw 90 faces +x, so reversing from x = 30 must lower x.
    EXPECT_LT(position().x, 25) << "backs away along -x";
}

TEST_F(TruckDrivingTest, OptInPicksTheModelByTheInstalledWorld) {
    // SetUp has already opted in, so this second call must hand back the same world.
    EXPECT_EQ(&vehicle::UseRealPhysics(), physics::BulletWorld::Installed()) << "installed once";
    SpawnTruck();
    EXPECT_NE(model(), nullptr);
    vehicle::StopRealPhysics();
    EXPECT_EQ(Physics::backend(), nullptr);
    // The fallback is only inspected, never given to the car, which keeps its Bullet model for the
    // no-world check below.
    auto fallback = vehicle::MakeDrivingModelFor(*car);
    EXPECT_NE(dynamic_cast<vehicle::KinematicDrivingModel*>(fallback.get()), nullptr);

    // The Bullet model with no world, and then on a car with no box, stands still and says why.
    Drive(1, 0, 1);
    EXPECT_EQ(car->speed, 0);
    // The car was stepped for a whole second, so a count of one also shows that the message is not
    // repeated each frame.
    EXPECT_EQ(log.Count("needs an installed Bullet world"), 1);
    vehicle::UseRealPhysics();
    Node* boxless = Node::Create("Boxless");
    boxless->Add<MovingBody>();
    // A sphere gives the body a collider, just not the box that the Bullet model asks for.
    boxless->Add<SphereCollider>();
    auto* other = boxless->Add<vehicle::CarController>();
    other->SetDrivingModel(vehicle::MakeDrivingModelFor(*other));
    other->StartEngine();
    other->command.throttle = 1;
    StepSeconds(1);
    EXPECT_EQ(other->speed, 0);
    EXPECT_EQ(log.Count("has no solid box collider"), 1);
}

}  // namespace
}  // namespace vehicle_physics_test
