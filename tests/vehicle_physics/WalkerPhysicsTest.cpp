// The on-foot character on Bullet: built as the gameplay scene builds it, it stands upright on
// a capsule, steps over the road's edge, stops at walls and walks into trigger volumes.
#include "platform/vehicle/RealPhysics.h"
#include "platform/vehicle/Walker.h"
#include "tests/support/HeldCommand.h"
#include "tests/vehicle_physics/TruckRig.h"

namespace vehicle_physics_test {
namespace {

using namespace engine;

class WalkerPhysicsTest : public TruckRig {
  protected:
    void SetUp() override {
        TruckRig::SetUp();
        walker = Node::Create("TPSPlayer");
        walker->tag = "PlayerChracter";
        body = walker->Add<MovingBody>();
        body->falls = false;
        auto* box = walker->Add<BoxCollider>();
        box->size = {0.8f, 1.8f, 0.8f};
        box->center = {0, 0.9f, 0};
        walker->Add<vehicle::Walker>();
        triggers = walker->Add<TriggerLog>();
        vehicle::FitWalkerBody(*body);
    }
    void TearDown() override {
        Input::Reset();
        TruckRig::TearDown();
    }
    // Walks with the command held for `seconds`, checking every frame that it stays upright.
    void Walk(float forward, float turn, double seconds) {
        testing_support::HeldCommand held({.walk = forward, .turn = turn});
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            Step();
            ASSERT_GT(walker->transform().up().y, 0.999f) << "tipped at " << t << " s";
            ASSERT_NEAR(walker->transform().position().y, 0.03f, 0.07f) << "left the ground";
        }
    }
    Vector3 at() const { return walker->transform().position(); }

    Node* walker = nullptr;
};

TEST_F(WalkerPhysicsTest, WalksUprightOverTheRoadEdgeIntoTheTruckDoorTrigger) {
    // The first level's layout: the walker starts on the road's edge, the door trigger ahead.
    Box("Road", {5, 0.01f, 60}, {10, 0.01f, 140});
    Trigger("GetIn", {0, 1, 5}, {3, 2, 2});
    Walk(1, 0, 1.5);
    EXPECT_EQ(triggers->entered, std::vector<std::string>{"GetIn"});
    EXPECT_NEAR(at().x, 0, 0.1f);
    EXPECT_NEAR(at().z, 6, 0.3f) << "4 m/s for 1.5 s";
    Walk(0, 1, 0.75);
    Vector3 f = walker->transform().forward();
    EXPECT_NEAR(std::atan2(f.x, f.z) * math::kDegreesPerRadian, 90, 5)
        << "turns about the vertical only";
}

TEST_F(WalkerPhysicsTest, StopsAtAWallWithoutTipping) {
    Box("Wall", {0, 1.5f, 4}, {6, 3, 1});
    Walk(1, 0, 2);
    EXPECT_NEAR(at().z, 3.5f - 0.4f, 0.05f) << "the capsule's front rests on the wall's face";
}

}  // namespace
}  // namespace vehicle_physics_test
