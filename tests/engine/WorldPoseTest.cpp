// A world pose is composed once after a change, and any change above a node reaches it: the
// cache answers exactly what a fresh walk up the parent chain would.
#include <functional>
#include <vector>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Every test starts from the same small tree, with a turn on the arm and an uneven scale on the
// hand so that position, rotation and scale all matter.
class WorldPoseTest : public EngineTest {
  protected:
    // root -> arm -> hand, and a sibling branch that no change below touches.
    void SetUp() override {
        EngineTest::SetUp();
        root = Node::Create("root");
        arm = Node::Create("arm", root);
        hand = Node::Create("hand", arm);
        other = Node::Create("other", root);
        root->transform().SetLocalPosition({1, 2, 3});
        arm->transform().SetLocalRotation(Quaternion::FromAngles(0, 90, 0));
        arm->transform().SetLocalPosition({0, 0, 2});
        // In the world the hand is at (1, 2, 4): the arm stands at (1, 2, 5) and its 90 degree
        // turn sends the hand's local x=1 to -z.
        hand->transform().SetLocalPosition({1, 0, 0});
        hand->transform().SetLocalScale({1, 2, 1});
    }
    Node *root, *arm, *hand, *other;
};

struct Pose {
    Vector3 position, scale;
    Quaternion rotation;
};

// The pose from the local fields alone, walked from the root down every time.
Pose Walked(const Node* n) {
    // Collected from the node upwards, then read in reverse, since each pose builds on its
    // parent's.
    std::vector<const Node*> chain;
    for (; n; n = n->parent()) chain.push_back(n);
    Pose p{Vector3::Zero(), Vector3::One(), Quaternion::Identity()};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform& t = (*it)->transform();
        // Position comes first because it needs the rotation and scale of the ancestors alone;
        // folding in this node's own values earlier would turn and scale its own offset.
        p.position = p.position + p.rotation * Vector3::Scale(p.scale, t.localPosition());
        p.rotation = p.rotation * t.localRotation();
        p.scale = Vector3::Scale(p.scale, t.localScale());
    }
    return p;
}

// Walked reads local fields only, so it neither uses nor refreshes the cache. The queries below do
// refresh it, and tests rely on that to start from current poses.
void ExpectCurrent(const Node* n, const char* after) {
    Pose want = Walked(n);
    const Transform& t = n->transform();
    EXPECT_EQ(t.position(), want.position) << n->name << " after " << after;
    EXPECT_EQ(t.rotation(), want.rotation) << n->name << " after " << after;
    EXPECT_EQ(t.worldScale(), want.scale) << n->name << " after " << after;
}

}  // namespace

TEST_F(WorldPoseTest, RepeatedQueriesOfAnUnmovedNodeComposeNothing) {
    ExpectCurrent(hand, "building");
    // The counter is shared by all transforms, so the tests compare differences and not totals.
    uint64_t before = Transform::compositions();
    for (int i = 0; i < 100; ++i) {
        (void)hand->transform().position();
        (void)hand->transform().rotation();
        (void)hand->transform().LocalToWorld({1, 1, 1});
        (void)hand->transform().WorldToLocal({1, 1, 1});
        (void)arm->transform().forward();
    }
    EXPECT_EQ(Transform::compositions(), before);

    // The setters must notice an equal value; marking the pose stale regardless would cost a
    // composition at the next query.
    hand->transform().SetLocalPosition(hand->transform().localPosition());
    arm->transform().SetLocalRotation(arm->transform().localRotation());
    (void)hand->transform().position();
    EXPECT_EQ(Transform::compositions(), before) << "writing the value held changes nothing";

    hand->transform().SetLocalPosition({2, 0, 0});
    (void)hand->transform().position();
    (void)hand->transform().position();
    // The parent's pose is still current, so only the hand is composed, and the second query finds
    // it ready.
    EXPECT_EQ(Transform::compositions(), before + 1) << "a moved leaf composes itself, once";
}

TEST_F(WorldPoseTest, EveryChangeAboveANodeReachesItsPose) {
    Node* elsewhere = Node::Create("elsewhere");
    elsewhere->transform().SetLocalPosition({-5, 0, 0});
    elsewhere->transform().SetLocalRotation(Quaternion::FromAngles(30, 0, 0));
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The cases build on one another: each starts from the tree the last one left, so their order
    // matters. The new parent's move, for example, needs the arm still under elsewhere.
    const Case cases[] = {
        {"the root moved",
         [&] {
             root->transform().SetLocalPosition({4, 0, 0});
         }},
        {"the root turned",
         [&] { root->transform().SetLocalRotation(Quaternion::FromAngles(0, 45, 0)); }},
        {"the root scaled",
         [&] {
             root->transform().SetLocalScale({2, 2, 2});
         }},
        {"the arm turned",
         [&] {
             arm->transform().Rotate({10, 0, 0});
         }},
        {"the arm placed in the world",
         [&] {
             // The world setters work back to local values through the parent's pose, so they
             // depend on that pose being current.
             arm->transform().SetPosition({0, 5, 0});
         }},
        {"the arm turned in the world",
         [&] { arm->transform().SetRotation(Quaternion::FromAngles(0, 0, 20)); }},
        {"the arm moved elsewhere, its pose kept", [&] { arm->Reparent(elsewhere); }},
        {"the new parent moved",
         [&] {
             // The node written to is not in the checked list; its change has to reach the arm and
             // the hand, which joined it after it was created.
             elsewhere->transform().Translate({0, 1, 0});
         }},
        {"the arm moved back, its local fields kept", [&] { arm->Reparent(root, false); }},
        {"the arm made a root", [&] { arm->Reparent(nullptr, false); }},
        {"two writes before a query",
         [&] {
             arm->transform().SetLocalPosition({9, 9, 9});
             // This write meets a pose that is already stale, and the query must still see the
             // later value.
             arm->transform().SetLocalPosition({3, 3, 3});
         }},
    };
    for (const Case& c : cases) {
        // Every pose is known and current before the change, so only the change can stale it.
        for (const Node* n : {root, arm, hand, other}) ExpectCurrent(n, "the case before");
        c.apply();
        // All four nodes are checked, including those the change should leave alone.
        for (const Node* n : {root, arm, hand, other}) ExpectCurrent(n, c.change);
    }
}

TEST_F(WorldPoseTest, AMovedParentComposesOnlyItsOwnSubtree) {
    for (const Node* n : {root, arm, hand, other}) ExpectCurrent(n, "building");
    uint64_t before = Transform::compositions();
    // Differs from the held (0, 0, 2), so the write counts as a change and makes the arm and the
    // hand stale, but not the root or the other branch.
    arm->transform().SetLocalPosition({0, 1, 2});
    (void)other->transform().position();
    EXPECT_EQ(Transform::compositions(), before) << "a sibling's branch is not stale";
    (void)hand->transform().position();
    // Asking for the hand first composes its stale parent; the root is still current and adds
    // nothing.
    EXPECT_EQ(Transform::compositions(), before + 2) << "the arm, then the hand";
}

TEST_F(WorldPoseTest, AnUnmovedColliderKeepsItsBoxAndAMovedParentRebuildsIt) {
    // Counts how often the box is really computed. The counter is mutable because bounds() is
    // const.
    struct CountedBox : BoxCollider {
        mutable int builds = 0;
        Bounds bounds() const override {
            builds++;
            return BoxCollider::bounds();
        }
    };
    auto* gate = hand->Add<CountedBox>();
    gate->isTrigger = true;
    Node* truck = Node::Create("truck");
    truck->Add<BoxCollider>();
    // A body gives the trigger pass something that can meet the gate, so its box is needed during
    // the steps.
    truck->Add<MovingBody>()->followsPhysics = false;
    Step(30);
    EXPECT_EQ(gate->builds, 1) << "a standing trigger's box, built once";

    // Only x changes, from 1 to -1, two levels above the collider, whose own local fields stay
    // untouched.
    root->transform().SetLocalPosition({-1, 2, 3});
    Step(30);
    EXPECT_EQ(gate->builds, 2) << "its grandparent moved: built again, once";
    // The qualified call goes past the override, so this reference box is not counted as a build.
    Bounds fresh = gate->BoxCollider::bounds();
    EXPECT_EQ(gate->cachedBounds().min, fresh.min);
    EXPECT_EQ(gate->cachedBounds().max, fresh.max);
}
