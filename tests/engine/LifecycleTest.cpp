// Lifecycle order, deferred destroys, handles and scene loads.
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Runs nodes and components through frames and checks which hooks are called, in what order, and
// when a destroy or a scene load takes effect. Recorder adds a line to this shared list for each
// hook it receives, and the tests compare the whole list, its last entry or a search in it. Some
// hooks run inside Add or Activate and others inside Step, so the list is read both before and
// after a frame. It outlives each test, which is why the fixture's SetUp empties it.
std::vector<std::string> calls;

// Each entry takes id as it is at the time of the call. On a live node Add runs Init and
// OnActivated before it returns, so those two are logged as r even when the caller sets id on the
// result. In a scene builder the hooks wait for the build to end, so the new id is in place for
// them.
class Recorder : public Component {
  public:
    std::string id = "r";
    void Init() override { calls.push_back(id + ".Init"); }
    void OnActivated() override { calls.push_back(id + ".OnActivated"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void OnDeactivated() override { calls.push_back(id + ".OnDeactivated"); }
    void OnRemoved() override { calls.push_back(id + ".OnRemoved"); }
};

class LifecycleTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    Node* o = Node::Create("o");
    o->Add<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Init", "r.OnActivated"}));
    // Two frames give one Start, right before the first Update, and two Updates. The whole list is
    // compared again, so a repeated Init or Start would fail as well.
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Init", "r.OnActivated", "r.Start", "r.Update",
                                               "r.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    Node* o = Node::Create("o");
    o->Activate(false);
    // On an inactive node Add holds back even Init. The Activate(true) below then runs Init and
    // OnActivated within the call, with no frame needed.
    auto* r = o->Add<Recorder>();
    Step();
    EXPECT_TRUE(calls.empty());
    o->Activate(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Init", "r.OnActivated"}));
    o->Activate(false);
    EXPECT_EQ(calls.back(), "r.OnDeactivated");
    EXPECT_FALSE(r->isLive());
}

TEST_F(LifecycleTest, DisabledComponentStillInitsButNeverStartsUntilEnabled) {
    Node* o = Node::Create("o");
    // While a build is open Add runs no hooks, which leaves time to disable the component first.
    // Without this pair Init and OnActivated would both have run before SetEnabled was reached.
    World::Get().BeginBuild();
    auto* r = o->Add<Recorder>();
    r->SetEnabled(false);
    World::Get().EndBuild();
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Init"}));
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Init", "r.OnActivated", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
    Node* parent = Node::Create("parent");
    Node* child = Node::Create("child", parent);
    child->Add<Recorder>()->id = "child";
    parent->Activate(false);
    // isActive is the node's own switch, while isLive also depends on its parent. The child's
    // switch was never touched, so turning the parent back on is enough to wake it.
    EXPECT_TRUE(child->isActive());
    EXPECT_FALSE(child->isLive());
    EXPECT_EQ(calls.back(), "child.OnDeactivated");
    parent->Activate(true);
    EXPECT_EQ(calls.back(), "child.OnActivated");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    Node* o = Node::Create("o");
    auto* r = o->Add<Recorder>();
    Ref<Node> objectRef(o);
    Ref<Recorder> componentRef(r);
    Destroy(o);
    EXPECT_TRUE(objectRef);  // still there until the frame ends
    Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(calls.back(), "r.OnRemoved");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Update"), 0)
        << "destroyed before its first frame";
    // Going through an empty Ref throws, so a caller that may hold a destroyed component has to
    // test the Ref first.
    EXPECT_THROW(componentRef->enabled(), MissingNodeError);
}

TEST_F(LifecycleTest, StaleHandleStaysEmptyWhenItsSlotIsReused) {
    Ref<Node> stale(Node::Create("first"));
    Destroy(stale.get());
    Step();
    // New nodes give the freed slot a chance to be taken again. A handle that only looked at
    // whether its slot is in use would now point to one of them.
    for (int i = 0; i < 8; ++i) Node::Create("later" + std::to_string(i));
    EXPECT_FALSE(stale);
}

// The node was inactive from before the Add, so Init never ran and OnRemoved is left out with it.
// What counts is Init, not Start: the deferred destroy test above gets its OnRemoved without ever
// having started.
TEST_F(LifecycleTest, OnRemovedOnlyForComponentsThatWereInitialised) {
    Node* o = Node::Create("o");
    o->Activate(false);
    o->Add<Recorder>();
    Destroy(o);
    Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Node::Create("bad")->Add<Thrower>();
    // The exception has to be caught around each hook. If it ended the whole pass over the
    // components, this one could lose its Update.
    Node::Create("good")->Add<Recorder>();
    Step();
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "r.Update"), calls.end());
}

TEST_F(LifecycleTest, FindByPathIncludesInactiveObjects) {
    Node* canvas = Node::Create("Canvas");
    Node* panel = Node::Create("Panel", canvas);
    Node* button = Node::Create("Play", panel);
    panel->Activate(false);
    EXPECT_EQ(World::Get().FindByPath("Canvas/Panel/Play"), button);
    EXPECT_EQ(World::Get().FindByPath("Canvas/Nope"), nullptr);
    // Play itself is switched on; only its parent is off. FindActive passes it over all the same,
    // so it goes by the live state and not by the node's own switch.
    EXPECT_EQ(World::Get().FindActive("Play"), nullptr);
}

// The builders each make one node with its own recorder id, so both FindByPath and the list of
// calls tell which scene came or went.
class SceneLoadTest : public LifecycleTest {
  protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        World::Get().RegisterScene(0, "A",
                                   [] { Node::Create("fromA")->Add<Recorder>()->id = "a"; });
        World::Get().RegisterScene(1, "B",
                                   [] { Node::Create("fromB")->Add<Recorder>()->id = "b"; });
    }
};

TEST_F(SceneLoadTest, LoadTakesEffectAfterTheFrameAndKeepsKeptObjects) {
    World::Get().LoadSceneNow(0);
    // Made once scene A is in, so without KeepAcrossScenes it would go together with fromA when B
    // replaces it.
    Node* kept = Node::Create("kept");
    KeepAcrossScenes(kept);
    Scenes::LoadScene(1);
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 0) << "the load waits for the end of the frame";
    EXPECT_NE(World::Get().FindByPath("fromA"), nullptr);
    Step();
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 1);
    EXPECT_EQ(World::Get().FindByPath("fromA"), nullptr);
    EXPECT_NE(World::Get().FindByPath("fromB"), nullptr);
    EXPECT_EQ(World::Get().FindByPath("kept"), kept);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "a.OnRemoved"), calls.end());
}

TEST_F(SceneLoadTest, WholeSceneExistsBeforeAnyInit) {
    struct Seeker : Component {
        bool sawSibling = false;
        // first is created before second, so it can find second here only if Init waits until the
        // builder has returned.
        void Init() override { sawSibling = World::Get().FindByPath("second") != nullptr; }
    };
    World::Get().RegisterScene(2, "C", [] {
        Node::Create("first")->Add<Seeker>();
        Node::Create("second");
    });
    World::Get().LoadSceneNow(2);
    EXPECT_TRUE(World::Get().FindByPath("first")->Get<Seeker>()->sawSibling);
}

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndNothingChanges) {
    World::Get().LoadSceneNow(0);
    // An unregistered index asked for through LoadScene is logged and dropped, whereas
    // LoadSceneNow stops the program on one when the engine checks are on.
    Scenes::LoadScene(7);
    Step();
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 0);
    EXPECT_TRUE(log.Contains("build index 7"));
}
