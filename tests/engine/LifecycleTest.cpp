// Lifecycle order, deferred destroys, handles and scene loads.
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

std::vector<std::string> calls;

class Recorder : public Component {
public:
    std::string id = "r";
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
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
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(calls.empty());
    o->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    o->SetActive(false);
    EXPECT_EQ(calls.back(), "r.OnDisable");
    EXPECT_FALSE(r->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DisabledComponentStillAwakesButNeverStartsUntilEnabled) {
    GameObject* o = GameObject::Create("o");
    World::Get().BeginBuild();
    auto* r = o->AddComponent<Recorder>();
    r->SetEnabled(false);
    World::Get().EndBuild();
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake"}));
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>()->id = "child";
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(calls.back(), "child.OnDisable");
    parent->SetActive(true);
    EXPECT_EQ(calls.back(), "child.OnEnable");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    Ref<GameObject> objectRef(o);
    Ref<Recorder> componentRef(r);
    Destroy(o);
    EXPECT_TRUE(objectRef);  // still there until the frame ends
    Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(calls.back(), "r.OnDestroy");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Update"), 0) << "destroyed before its first frame";
    EXPECT_THROW(componentRef->enabled(), NullReferenceError);
}

TEST_F(LifecycleTest, StaleHandleStaysEmptyWhenItsSlotIsReused) {
    Ref<GameObject> stale(GameObject::Create("first"));
    Destroy(stale.get());
    Step();
    for (int i = 0; i < 8; ++i) GameObject::Create("later" + std::to_string(i));
    EXPECT_FALSE(stale);
}

TEST_F(LifecycleTest, OnDestroyOnlyForComponentsThatWereAwake) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    Destroy(o);
    Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "r.Update"), calls.end());
}

TEST_F(LifecycleTest, FindByPathIncludesInactiveObjects) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas);
    GameObject* button = GameObject::Create("Play", panel);
    panel->SetActive(false);
    EXPECT_EQ(World::Get().FindByPath("Canvas/Panel/Play"), button);
    EXPECT_EQ(World::Get().FindByPath("Canvas/Nope"), nullptr);
    EXPECT_EQ(World::Get().FindActive("Play"), nullptr);
}

class SceneLoadTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        World::Get().RegisterScene(0, "A", [] { GameObject::Create("fromA")->AddComponent<Recorder>()->id = "a"; });
        World::Get().RegisterScene(1, "B", [] { GameObject::Create("fromB")->AddComponent<Recorder>()->id = "b"; });
    }
};

TEST_F(SceneLoadTest, LoadTakesEffectAfterTheFrameAndKeepsKeptObjects) {
    World::Get().LoadSceneNow(0);
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0) << "the load waits for the end of the frame";
    EXPECT_NE(World::Get().FindByPath("fromA"), nullptr);
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(World::Get().FindByPath("fromA"), nullptr);
    EXPECT_NE(World::Get().FindByPath("fromB"), nullptr);
    EXPECT_EQ(World::Get().FindByPath("kept"), kept);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "a.OnDestroy"), calls.end());
}

TEST_F(SceneLoadTest, WholeSceneExistsBeforeAnyAwake) {
    struct Seeker : Component {
        bool sawSibling = false;
        void Awake() override { sawSibling = World::Get().FindByPath("second") != nullptr; }
    };
    World::Get().RegisterScene(2, "C", [] {
        GameObject::Create("first")->AddComponent<Seeker>();
        GameObject::Create("second");
    });
    World::Get().LoadSceneNow(2);
    EXPECT_TRUE(World::Get().FindByPath("first")->GetComponent<Seeker>()->sawSibling);
}

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndNothingChanges) {
    World::Get().LoadSceneNow(0);
    SceneManager::LoadScene(7);
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_TRUE(log.Contains("build index 7"));
}
