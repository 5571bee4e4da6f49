// Template copies and trigger volumes.
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Detail : public Component {
  public:
    // Points at a node in the same tree, so a copy has to be given its own Spawn here rather than
    // share one with another copy.
    Ref<Node> spawnPoint;
    bool sawSpawnPointInInit = false;
    // Records what Init itself could see; a check made after Copy returns could not tell whether
    // the reference was filled in time.
    void Init() override { sawSpawnPointInInit = static_cast<bool>(spawnPoint); }
};

TemplateRef LevelTemplate() {
    return std::make_shared<Template>("Level", [] {
        Node* root = Node::Create("Level");
        Node* spawn = Node::Create("Spawn", root);
        spawn->transform().SetLocalPosition({1, 0, 2});
        root->Add<Detail>()->spawnPoint = spawn;
        return root;
    });
}

class TriggerLog : public Component {
  public:
    std::vector<std::string> events;
    // Logs the tag of the other collider's node, so the truck's log names the gate and the gate's
    // log names the truck.
    void OnVolumeEnter(Collider& other) override { events.push_back("enter " + other.node()->tag); }
    void OnVolumeLeave(Collider& other) override { events.push_back("exit " + other.node()->tag); }
};

}  // namespace

TEST_F(EngineTest, TemplateCopiesPointIntoThemselves) {
    auto level = LevelTemplate();
    Node* a = Copy(level, {10, 0, 0}, Quaternion::Identity());
    Node* b = Copy(level, {-10, 0, 0}, Quaternion::FromAngles(0, 90, 0));
    auto* da = a->Get<Detail>();
    auto* db = b->Get<Detail>();
    // Two copies are made before anything is checked, so a reference shared between them would
    // fail one of the Find comparisons.
    EXPECT_TRUE(da->sawSpawnPointInInit) << "the whole copy exists before Init";
    EXPECT_EQ(da->spawnPoint.get(), a->Find("Spawn"));
    EXPECT_EQ(db->spawnPoint.get(), b->Find("Spawn"));
    Vector3 pa = da->spawnPoint->transform().position();
    // No rotation here: 10 from the copy's position plus the spawn's local x of 1.
    EXPECT_FLOAT_EQ(pa.x, 11);
    Vector3 pb = db->spawnPoint->transform().position();
    EXPECT_NEAR(pb.x, -8, 1e-4);  // rotated 90 degrees about Y: local z=2 -> world +x
    // The same turn sends local x=1 to world -z, and the copy itself stands at z=0.
    EXPECT_NEAR(pb.z, -1, 1e-4);
    EXPECT_EQ(a->name, "Level(Clone)");
}

TEST_F(EngineTest, TriggerEnterAndLeaveAsABodyDrivesThrough) {
    Node* gate = Node::Create("Gate");
    gate->tag = "Checkpoint";
    gate->transform().SetLocalPosition({0, 0, 10});
    auto* volume = gate->Add<BoxCollider>();
    volume->isTrigger = true;
    // Centred at z=10 and 2 deep, the gate spans z 9 to 11.
    volume->size = {4, 4, 2};

    Node* truck = Node::Create("Truck");
    truck->tag = "Player";
    truck->Add<BoxCollider>()->size = {2, 2, 4};
    auto* body = truck->Add<MovingBody>();
    body->followsPhysics = true;
    // The truck's box reaches 2 ahead of its node, so at a steady 20 it touches the gate at z=7,
    // after 0.35 s, and clears it at z=13, after 0.65 s.
    body->velocity = {0, 0, 20};
    auto* seen = truck->Add<TriggerLog>();
    auto* gateSeen = gate->Add<TriggerLog>();

    // About z=10 by now, in the middle of the gate: many steps of overlap must still give a single
    // enter on each side.
    StepSeconds(0.5);
    EXPECT_EQ(seen->events, (std::vector<std::string>{"enter Checkpoint"}));
    EXPECT_EQ(gateSeen->events, (std::vector<std::string>{"enter Player"}));
    StepSeconds(1);
    EXPECT_EQ(seen->events, (std::vector<std::string>{"enter Checkpoint", "exit Checkpoint"}));
}

TEST_F(EngineTest, NoTriggerEventsWithoutABodyOrWhilePaused) {
    Node* a = Node::Create("A");
    // Both nodes stay where they were created, so the boxes overlap throughout and only the
    // missing body or the pause can keep the log empty.
    a->Add<BoxCollider>()->isTrigger = true;
    Node* b = Node::Create("B");
    b->Add<BoxCollider>();
    auto* seen = b->Add<TriggerLog>();
    Step(5);
    EXPECT_TRUE(seen->events.empty()) << "two static colliders never report";

    b->Add<MovingBody>()->followsPhysics = false;
    // Set before the next step, or the new body would report the overlap at once.
    Time::SetGameSpeed(0);
    Step(5);
    EXPECT_TRUE(seen->events.empty()) << "no physics steps while paused";
    Time::SetGameSpeed(1);
    Step(2);
    // One enter for two steps: an overlap that lasts is not reported again.
    EXPECT_EQ(seen->events.size(), 1u);
}

TEST_F(EngineTest, MainThreadQueueRunsAfterItsRealTimeLatencyInOrder) {
    std::vector<int> order;
    // The numbers are the expected running order, not the posting order; the two 0.5 s entries
    // check that equal delays keep the order they were posted in.
    MainThreadQueue::Post([&] { order.push_back(2); }, 0.5);
    MainThreadQueue::Post([&] { order.push_back(1); }, 0.1);
    MainThreadQueue::Post([&] { order.push_back(3); }, 0.5);
    Time::SetGameSpeed(0);  // completions arrive in real time
    StepSeconds(0.2);
    EXPECT_EQ(order, (std::vector<int>{1}));
    StepSeconds(0.4);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
}

TEST_F(EngineTest, ChildTransformFollowsParent) {
    Node* parent = Node::Create("parent");
    Node* child = Node::Create("child", parent);
    child->transform().SetLocalPosition({0, 0, 1});
    parent->transform().SetPosition({5, 0, 0});
    parent->transform().SetRotation(Quaternion::FromAngles(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    // Local z=1 is doubled by the scale, turned to +x and added to the parent's x: 5 + 2 = 7.
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 7, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    // The setter has to undo the parent: 4 along world z is local -x after the turn, and halving
    // for the scale gives -2.
    child->transform().SetPosition({5, 0, 4});
    EXPECT_NEAR(child->transform().localPosition().x, -2, 1e-4);
    // Three different angles, so a swapped axis or a different rotation order in the round trip
    // would show.
    Vector3 e = Quaternion::FromAngles(30, 45, 10).AnglesDegrees();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
}
