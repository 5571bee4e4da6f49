// A traffic car is a solid box held where its flow puts it: the player's truck driven at one
// stops against it in either driving model, never through it, and does not move it.
#include "platform/vehicle/RealPhysics.h"
#include "platform/vehicle/SolidBodies.h"
#include "tests/vehicle_physics/TruckRig.h"

namespace vehicle_physics_test {
namespace {

using namespace engine;

class SolidTrafficTest : public TruckRig, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        TruckRig::SetUp();
        if (!GetParam()) vehicle::StopRealPhysics();
    }
};

GroundBox Footprint(Node* n) {
    auto* box = n->Get<BoxCollider>();
    return vehicle::FootprintAt(*box, n->transform().position(), n->transform().rotation());
}

TEST_P(SolidTrafficTest, TruckDrivenAtAStandingCarStopsAgainstItNotThroughIt) {
    SpawnTruck();
    // Standing across the way 30 m on, as a car crossing at a junction does.
    Node* other = Node::Create("TrafficCar");
    other->transform().SetPosition({0.5f, 0, 30});
    other->transform().SetRotation(Quaternion::FromAngles(0, 80, 0));
    auto* held = other->Add<MovingBody>();
    held->followsPhysics = false;
    held->falls = false;
    auto* box = other->Add<BoxCollider>();
    box->size = {1.9f, 2, 4.4f};
    box->center = {0, 1, 0};

    float deepest = 1e9f;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        car->command.throttle = 1;
        Step();
        deepest = std::min(deepest, Footprint(truck).Gap(Footprint(other)));
    }
    // Real physics resolves a contact by a little overlap; the simple model never lets one in.
    EXPECT_GT(deepest, GetParam() ? -0.2f : -0.01f);
    EXPECT_LT(deepest, 0.3f) << "it drove up to the car";
    EXPECT_LT(position().z, 30.0f) << "not through it";
    EXPECT_LT(std::fabs(car->speed), 0.5f) << "stopped against it";
    EXPECT_EQ(other->transform().position(), (Vector3{0.5f, 0, 30}));
}

INSTANTIATE_TEST_SUITE_P(BothModels, SolidTrafficTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Real" : "Kinematic"; });

}  // namespace
}  // namespace vehicle_physics_test
