// The bot's steering controller, on the real walker and the shipped truck: from any heading
// it turns toward the target and gets there.
#include "app/autoplay/Steering.h"
#include "content/gameplay/TruckTemplates.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/Walker.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

struct Case {
    const char* name;
    float startYaw;  // degrees
    Vector3 target;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Ahead, to either side and behind: the sign and the turn-around both matter.
const Case kCases[] = {
    {"Ahead", 0, {0, 0, 30}},
    {"Right", 0, {30, 0, 10}},
    {"Left", 0, {-30, 0, 10}},
    {"Behind", 180, {5, 0, 30}},
};

class SteeringTest : public testing_support::EngineTest,
                     public ::testing::WithParamInterface<Case> {
  protected:
    // Steers `body` for up to `seconds`; the closest it came to the target on the ground.
    float Chase(Transform& body, float fullLock, double seconds) {
        float closest = 1e9f;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            app::autoplay::Apply(app::autoplay::SteerToward(body, GetParam().target, fullLock));
            Step();
            Vector3 gap = body.position() - GetParam().target;
            gap.y = 0;
            closest = std::min(closest, gap.Magnitude());
        }
        return closest;
    }
};

TEST_P(SteeringTest, WalkerReachesTheTarget) {
    Node* walker = Node::Create("Walker");
    walker->Add<MovingBody>()->falls = false;
    walker->Add<vehicle::Walker>();
    walker->transform().SetRotation(Quaternion::FromAngles(0, GetParam().startYaw, 0));
    EXPECT_LT(Chase(walker->transform(), 30, 20), 1.0f);
}

TEST_P(SteeringTest, TruckReachesTheTarget) {
    Node* truck = content::MakeTruckTemplates(content::ContentTrucks())
                      .front()
                      ->Copy(Vector3::Zero(), Quaternion::FromAngles(0, GetParam().startYaw, 0));
    truck->Get<vehicle::CarController>()->StartEngine();
    EXPECT_LT(Chase(truck->transform(), 20, 30), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Bearings, SteeringTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
