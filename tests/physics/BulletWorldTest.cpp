// Real physics under the engine's colliders and bodies.
#include "platform/physics/BulletVehicle.h"
#include "platform/physics/BulletWorld.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Gives every test a Bullet world and a ground box 1 high centred at y = -0.5, so its top lies at
// y = 0. Having no MovingBody, the ground counts as the one static body the tests expect.
class BulletWorldTest : public EngineTest {
  protected:
    std::unique_ptr<physics::BulletWorld> bullet;
    void SetUp() override {
        EngineTest::SetUp();
        bullet = physics::BulletWorld::Install();
        Node* ground = Node::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->Add<BoxCollider>()->size = {400, 1, 400};
    }
    void TearDown() override {
        // The Bullet world goes first, while the engine it is installed in is still up.
        bullet.reset();
        EngineTest::TearDown();
    }
    // `at` is the centre of the box, so a crate of the default size rests on the ground at y =
    // 0.5. The returned body belongs to its node and goes when that is destroyed.
    MovingBody* Crate(Vector3 at, Vector3 size = {1, 1, 1}, float mass = 10) {
        Node* o = Node::Create("Crate");
        o->transform().SetPosition(at);
        o->Add<BoxCollider>()->size = size;
        auto* rb = o->Add<MovingBody>();
        rb->mass = mass;
        return rb;
    }
};

}  // namespace

TEST_F(BulletWorldTest, DynamicBodyFallsAndRestsOnStaticGround) {
    MovingBody* rb = Crate({0, 5, 0});
    StepSeconds(3);
    EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(rb->velocity.Magnitude(), 0.1f);
    EXPECT_TRUE(bullet->Owns(*rb));
    EXPECT_EQ(bullet->staticCount(), 1u);
}

TEST_F(BulletWorldTest, KinematicSwitchHoldsTheBodyWhereTheGamePutsIt) {
    MovingBody* rb = Crate({0, 5, 0});
    // With followsPhysics off, the body neither falls nor loses a position set by the game.
    rb->followsPhysics = false;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(rb->transform().position().y, 5);
    rb->transform().SetPosition({3, 4, 0});
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(rb->transform().position().x, 3);
    rb->followsPhysics = true;
    StepSeconds(3);
    EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.05f);
    // x = 3 shows that the simulation resumed from where the game put the crate, not from where it
    // last held it.
    EXPECT_NEAR(rb->transform().position().x, 3, 0.05f);
}

TEST_F(BulletWorldTest, VelocitySetByTheGameIsTakenUp) {
    MovingBody* rb = Crate({0, 0.5f, 0});
    StepSeconds(0.5);
    rb->falls = false;
    rb->velocity = {0, 10, 0};
    StepSeconds(0.5);
    // With gravity off, 10 per second for half a second lifts the crate from 0.5 to about 5.5; the
    // bound of 4 leaves some slack.
    EXPECT_GT(rb->transform().position().y, 4.0f);
}

TEST_F(BulletWorldTest, TriggersStillFireForSimulatedBodies) {
    // Counts entries from the crate's side: it sits on the moving body's node, not on the zone's.
    struct Seen : Component {
        int enters = 0;
        void OnVolumeEnter(Collider&) override { enters++; }
    };
    Node* zone = Node::Create("Zone");
    zone->transform().SetPosition({0, 1, 0});
    auto* box = zone->Add<BoxCollider>();
    box->isTrigger = true;
    // The zone spans y = 0 to 2. The crate drops in from above and comes to rest inside it, hence
    // exactly one entry.
    box->size = {4, 2, 4};
    MovingBody* rb = Crate({0, 6, 0});
    auto* seen = rb->node()->Add<Seen>();
    StepSeconds(2);
    EXPECT_EQ(seen->enters, 1);
    EXPECT_EQ(bullet->staticCount(), 1u) << "a trigger is not a solid";
}

TEST_F(BulletWorldTest, DestroyedBodiesAndCollidersLeaveTheWorld) {
    MovingBody* rb = Crate({0, 2, 0});
    Step(2);
    EXPECT_EQ(bullet->bodyCount(), 1u);
    // Destroying the nodes is all the game does; the Bullet world has to drop their bodies by
    // itself within the next two frames.
    Destroy(rb->node());
    Destroy(World::Get().FindByPath("Ground"));
    Step(2);
    EXPECT_EQ(bullet->bodyCount(), 0u);
    EXPECT_EQ(bullet->staticCount(), 0u);
}

// Adds a vehicle on a chassis of 2 x 1 x 4 with a mass of 800. The long side lies along z; the
// tests take +z as forward and +x as right.
class VehicleTest : public BulletWorldTest {
  protected:
    MovingBody* chassis = nullptr;
    physics::BulletVehicle* car = nullptr;
    void SetUp() override {
        BulletWorldTest::SetUp();
        chassis = Crate({0, 1.5f, 0}, {2, 1, 4}, 800);
        car =
            bullet->AddVehicle(chassis, physics::VehicleSetup::FourWheels(1.0f, 1.5f, 0.3f, 0.45f));
        ASSERT_NE(car, nullptr);
        StepSeconds(1.5);  // settle on the suspension
    }
};

TEST_F(VehicleTest, SettlesOnFourWheelsThenDrivesForwardAndStops) {
    EXPECT_EQ(car->WheelsOnGround(), 4);
    EXPECT_FALSE(car->IsUpsideDown());
    float z0 = chassis->transform().position().z;
    car->SetEngineForce(3000);
    StepSeconds(3);
    EXPECT_GT(chassis->transform().position().z, z0 + 5);
    EXPECT_GT(car->SpeedKmh(), 10);
    // The engine force is cut before braking, so the brakes do not work against it.
    car->SetEngineForce(0);
    car->SetBrake(200);
    StepSeconds(6);
    EXPECT_LT(std::fabs(car->SpeedKmh()), 1.0f);
}

TEST_F(VehicleTest, SteeringRightTurnsRightAndReverseGoesBack) {
    car->SetEngineForce(2500);
    car->SetSteering(0.4f);
    StepSeconds(3);
    EXPECT_GT(chassis->transform().position().x, 1) << "steered to the right (+x)";
    car->SetEngineForce(0);
    car->SetSteering(0);
    // Back to the start, so that z < -2 measures the reverse drive alone. Force and steering are
    // zeroed first, to keep the right turn out of it.
    car->Reset({0, 1.5f, 0}, 0);
    StepSeconds(1);
    car->SetEngineForce(-2500);
    StepSeconds(2);
    EXPECT_LT(chassis->transform().position().z, -2);
}

TEST_F(VehicleTest, TippedTruckIsRightedByAReset) {
    // Half a turn about z, the long axis, puts the truck on its roof.
    chassis->transform().SetRotation(Quaternion::FromAngles(0, 0, 180));
    chassis->transform().SetPosition({0, 2, 0});
    StepSeconds(2);
    EXPECT_TRUE(car->IsUpsideDown());
    // Reset gets just a place and one angle, so it must clear the roll by itself; 90 tries it with
    // a heading other than the starting one.
    car->Reset({0, 1.5f, 0}, 90);
    StepSeconds(1.5);
    EXPECT_FALSE(car->IsUpsideDown());
    EXPECT_EQ(car->WheelsOnGround(), 4);
}
