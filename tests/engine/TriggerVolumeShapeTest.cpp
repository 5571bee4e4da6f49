// A trigger is met by its own shape, not by the world-aligned box around it: a gate turned
// across a bend reaches metres past itself in that box, and a truck must not count it there.
#include <string>

#include "platform/engine/WorldVolume.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

WorldVolume BoxAt(Vector3 at, float yaw, Vector3 size) {
    Node* n = Node::Create("box");
    n->transform().SetLocalPosition(at);
    n->transform().SetLocalRotation(Quaternion::FromAngles(0, yaw, 0));
    auto* box = n->Add<BoxCollider>();
    box->size = size;
    return box->volume();
}

WorldVolume BallAt(Vector3 at, float radius) {
    Node* n = Node::Create("ball");
    n->transform().SetLocalPosition(at);
    auto* ball = n->Add<SphereCollider>();
    ball->radius = radius;
    return ball->volume();
}

class TriggerVolumeShapeTest : public EngineTest {};

}  // namespace

TEST_F(TriggerVolumeShapeTest, VolumesMeetOnlyWhereTheirShapesDo) {
    // A 10 x 4 x 2 gate turned 45 degrees, as on a bend; its world box is about 8.5 m square.
    struct Case {
        const char* what;
        WorldVolume other;
        bool meet;
    };
    const Case cases[] = {
        {"a small box in the world box's corner, off the gate",
         BoxAt({3.5f, 0, 3.5f}, 0, {1, 1, 1}), false},
        {"the same box on the gate's line", BoxAt({3, 0, -3}, 0, {1, 1, 1}), true},
        {"a truck-long box across the gate's middle", BoxAt({0, 0, 0}, 0, {2.5f, 3, 8}), true},
        {"a box turned with the gate, just past its face", BoxAt({0.8f, 0, 0.8f}, 45, {1, 1, 0.2f}),
         false},
        {"a thin box just over the gate's face", BoxAt({0.75f, 0, 0.75f}, 45, {1, 1, 0.13f}), true},
        {"a ball in the corner", BallAt({3.2f, 0, 3.2f}, 1), false},
        {"a ball reaching the gate's face", BallAt({1.4f, 0, 1.4f}, 1.0f), true},
    };
    WorldVolume g = BoxAt({0, 0, 0}, 45, {10, 4, 2});
    for (const Case& c : cases) {
        EXPECT_EQ(VolumesMeet(g, c.other), c.meet) << c.what;
        EXPECT_EQ(VolumesMeet(c.other, g), c.meet) << c.what << ", asked the other way";
    }
    EXPECT_TRUE(VolumesMeet(BallAt({0, 0, 0}, 1), BallAt({1.9f, 0, 0}, 1)));
    EXPECT_FALSE(VolumesMeet(BallAt({0, 0, 0}, 1), BallAt({2.1f, 0, 0}, 1)));
    EXPECT_TRUE(VolumesMeet(WorldVolume{}, g)) << "a shape only known by its box meets by it";
    EXPECT_TRUE(Holds(g, {3, 0, -3})) << "on the gate's line";
    EXPECT_FALSE(Holds(g, {3.5f, 0, 3.5f})) << "in the world box's corner";
    EXPECT_TRUE(Holds(BallAt({0, 0, 0}, 1), {0, 1, 0})) << "on the ball's surface";
}

TEST_F(TriggerVolumeShapeTest, ATruckCountsATurnedGateOnlyWhenItReachesIt) {
    struct Count : Component {
        int enters = 0;
        void OnVolumeEnter(Collider&) override { enters++; }
    };
    Node* gate = Node::Create("gate");
    gate->transform().SetLocalRotation(Quaternion::FromAngles(0, 45, 0));
    auto* volume = gate->Add<BoxCollider>();
    volume->isTrigger = true;
    volume->size = {10, 4, 2};
    auto* count = gate->Add<Count>();

    // The truck drives along the gate's own forward axis towards its face, 2.5 m off its middle.
    Node* truck = Node::Create("truck");
    truck->Add<BoxCollider>()->size = {2.5f, 3, 8};
    truck->Add<MovingBody>()->followsPhysics = false;
    const Quaternion heading = Quaternion::FromAngles(0, 45, 0);
    truck->transform().SetLocalRotation(heading);
    const Vector3 across = heading * Vector3::Right() * 2.5f;
    const Vector3 along = heading * Vector3::Forward();
    // The nose 3 m short of the gate's near face: inside the world box, off the gate.
    truck->transform().SetLocalPosition(across - along * (1 + 4 + 3));
    Step(2);
    EXPECT_EQ(count->enters, 0) << "counted metres before the gate";
    truck->transform().SetLocalPosition(across - along * (1 + 4 - 0.5f));
    Step(2);
    EXPECT_EQ(count->enters, 1) << "the nose is through the gate's face";
}
