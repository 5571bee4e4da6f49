// What the trigger pass remembers between steps (each collider's body and world box) is
// dropped as soon as the tree, the bodies, the pose or the shape change.
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Checks that a collider's remembered body and world box keep up with changes. Two tests alter the
// tree, a Rigidbody, a pose or a shape and ask again, mostly with no Step between, so a stale
// answer shows at once. The third runs whole steps and counts enter and leave events instead.
class TriggerCacheTest : public EngineTest {};

void ExpectSameBox(const Bounds& a, const Bounds& b) {
    // Here x and y are matching corners of the two boxes, not coordinates: x.y is the y of the
    // first box's corner.
    for (auto [x, y] : {std::pair{a.min, b.min}, std::pair{a.max, b.max}}) {
        EXPECT_FLOAT_EQ(x.x, y.x);
        EXPECT_FLOAT_EQ(x.y, y.y);
        EXPECT_FLOAT_EQ(x.z, y.z);
    }
}

}  // namespace

TEST_F(TriggerCacheTest, TheBodyFollowsTheTreeAndTheBodiesInIt) {
    Node* truck = Node::Create("truck");
    Node* part = Node::Create("part", truck);
    auto* box = part->Add<BoxCollider>();
    EXPECT_EQ(box->attachedMovingBody(), nullptr);

    auto* body = truck->Add<MovingBody>();
    EXPECT_EQ(box->attachedMovingBody(), body) << "a body added above";

    part->Reparent(nullptr);
    EXPECT_EQ(box->attachedMovingBody(), nullptr) << "moved out from under it";
    part->Reparent(truck);
    EXPECT_EQ(box->attachedMovingBody(), body);

    auto* own = part->Add<MovingBody>();
    EXPECT_EQ(box->attachedMovingBody(), own) << "the nearest body wins";
    Destroy(own);
    EXPECT_EQ(box->attachedMovingBody(), body) << "a body being destroyed is passed over";
    Step();
    EXPECT_EQ(box->attachedMovingBody(), body);
    Destroy(truck->Get<MovingBody>());
    Step();
    EXPECT_EQ(box->attachedMovingBody(), nullptr);
}

TEST_F(TriggerCacheTest, TheBoxFollowsEveryChangeOfPoseOrShape) {
    Node* parent = Node::Create("parent");
    Node* node = Node::Create("node", parent);
    auto* box = node->Add<BoxCollider>();
    auto* ball = node->Add<SphereCollider>();
    auto same = [&] {
        ExpectSameBox(box->cachedBounds(), box->bounds());
        ExpectSameBox(ball->cachedBounds(), ball->bounds());
    };
    same();
    parent->transform().SetLocalPosition({3, 0, 0});
    same();
    parent->transform().SetLocalRotation(Quaternion::FromAngles(0, 45, 0));
    same();
    parent->transform().SetLocalScale({2, 1, 1});
    same();
    node->transform().SetLocalPosition({0, 1, 0});
    same();
    box->size = {4, 1, 1};
    ball->radius = 2;
    same();
    box->center = {0, 0, 5};
    ball->center = {1, 0, 0};
    same();
    node->Reparent(nullptr, false);
    same();
}

TEST_F(TriggerCacheTest, AStaticTriggerMovedOntoAStandingBodyIsEntered) {
    struct Seen : Component {
        int enters = 0, leaves = 0;
        void OnVolumeEnter(Collider&) override { enters++; }
        void OnVolumeLeave(Collider&) override { leaves++; }
    };
    Node* truck = Node::Create("truck");
    truck->Add<BoxCollider>();
    truck->Add<MovingBody>()->followsPhysics = false;
    auto* seen = truck->Add<Seen>();
    Node* gate = Node::Create("gate");
    gate->transform().SetLocalPosition({10, 0, 0});
    gate->Add<BoxCollider>()->isTrigger = true;
    Step(3);
    EXPECT_EQ(seen->enters, 0);
    gate->transform().SetLocalPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(seen->enters, 1);
    gate->Get<BoxCollider>()->size = {0.1f, 0.1f, 0.1f};
    gate->transform().SetLocalPosition({0.8f, 0, 0});
    Step(3);
    EXPECT_EQ(seen->leaves, 1) << "shrunk and moved off";
}

TEST_F(TriggerCacheTest, AMovingTriggerMeetsPlainStaticCollidersInTheirOrder) {
    // The pass skips plain static colliders while only plain colliders move; a trigger that
    // moves must still meet them, and the order of events must not depend on the skipping.
    struct Seen : Component {
        std::vector<std::string>* log = nullptr;
        void OnVolumeEnter(Collider& other) override {
            log->push_back(node()->name + " meets " + other.node()->name);
        }
    };
    std::vector<std::string> log;
    Node* scoop = Node::Create("scoop");
    scoop->Add<BoxCollider>()->isTrigger = true;
    scoop->Add<MovingBody>()->followsPhysics = false;
    scoop->transform().SetLocalPosition({50, 0, 0});
    Node* truck = Node::Create("truck");  // a plain mover first, so the skipping pass runs
    truck->Add<BoxCollider>();
    truck->Add<MovingBody>()->followsPhysics = false;
    truck->transform().SetLocalPosition({-50, 0, 0});
    for (const char* name : {"wall", "post"}) {
        Node* n = Node::Create(name);
        n->Add<BoxCollider>();
        n->Add<Seen>()->log = &log;
    }
    Step(3);
    EXPECT_TRUE(log.empty());
    scoop->transform().SetLocalPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"wall meets scoop", "post meets scoop"}));
}

TEST_F(TriggerCacheTest, TheCollidersAStepLooksAtFollowEveryChangeThatPicksThem) {
    // The pass keeps its list of what can meet between steps; each change below must reach
    // it on the next step.
    struct Log : Component {
        std::vector<std::string>* log = nullptr;
        void OnVolumeEnter(Collider& other) override { log->push_back("enter " + other.name()); }
        void OnVolumeLeave(Collider& other) override { log->push_back("leave " + other.name()); }
    };
    std::vector<std::string> log;
    Node* truck = Node::Create("truck");
    truck->Add<BoxCollider>();
    truck->Add<MovingBody>()->followsPhysics = false;
    truck->Add<Log>()->log = &log;
    Node* gate = Node::Create("gate");
    auto* volume = gate->Add<BoxCollider>();
    auto expect = [&](std::vector<std::string> want, const char* after) {
        Step(2);
        EXPECT_EQ(log, want) << after;
        log.clear();
    };
    expect({}, "a plain box under a standing body");
    volume->isTrigger = true;
    expect({"enter gate"}, "made a trigger");
    gate->Activate(false);
    expect({}, "switched off: no leave");
    gate->Activate(true);
    expect({"enter gate"}, "switched on");
    Destroy(truck->Get<MovingBody>());
    expect({"leave gate"}, "the body gone: nothing moves");
    truck->Add<MovingBody>()->followsPhysics = false;
    expect({"enter gate"}, "a body again");
    Node* second = Node::Create("second");
    second->Add<BoxCollider>()->isTrigger = true;
    expect({"enter second"}, "a trigger made");
    gate->Reparent(truck);
    // The gate now moves with the truck's body: it leaves the truck's box, and as a moving
    // trigger meets the second one; the body's node hears both sides.
    expect({"leave gate", "leave truck", "enter second"}, "now part of the same body");
    volume->isTrigger = false;
    second->Get<BoxCollider>()->isTrigger = false;
    expect({"leave second", "leave second"}, "no trigger left: the truck's box and the gate");
}
