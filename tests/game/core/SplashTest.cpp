// The splash bar, the loading overlay, the starter and the environment copy.
#include "game/core/Splash.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace trundlo;
using testing_support::EngineTest;

namespace {

// Each test steps the clock and then reads the active scene, the panel or the bar, so every result
// comes from simulated time.
class SplashTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Scene 0 builds nothing, so a test makes its own objects after the load. Scene 1 leaves a
        // MenuRoot node, which proves that its builder ran.
        World::Get().RegisterScene(0, "Splash", [] {});
        World::Get().RegisterScene(1, "Menu", [] { Node::Create("MenuRoot"); });
        World::Get().LoadSceneNow(0);
    }
    // The node is switched off before the component is added, so the fields are in place when the
    // caller activates it. The bar is preset to 0.7 so that a later 0 can only come from the
    // splash resetting it.
    Splash* MakeSplash(bool isSplash, float time) {
        Node* o = Node::Create("Splash");
        o->Activate(false);
        auto* s = o->Add<Splash>();
        panel = Node::Create("Panel");
        s->splash_Panel = panel;
        s->fillAmount = Node::Create("Bar")->Add<Image>();
        s->fillAmount->fillAmount = 0.7f;
        s->loadingTime = time;
        s->Is_splashScene = isSplash;
        return s;
    }
    Node* panel = nullptr;
};

}  // namespace

TEST_F(SplashTest, BarFillsOverTheLoadingTimeThenLoadsTheMenu) {
    Splash* s = MakeSplash(true, 3);
    s->node()->Activate(true);
    EXPECT_FLOAT_EQ(s->fillAmount->fillAmount, 0) << "the bar starts empty";
    StepSeconds(2.9);
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 0);
    EXPECT_GT(s->fillAmount->fillAmount, 0.9f);
    StepSeconds(0.2);
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 1);
}

TEST_F(SplashTest, OverlayHidesItsPanelAndRestartsWhenEnabledAgain) {
    Splash* s = MakeSplash(false, 1);
    s->node()->Activate(true);
    StepSeconds(0.5);
    s->node()->Activate(false);
    s->node()->Activate(true);
    EXPECT_FLOAT_EQ(s->fillAmount->fillAmount, 0);
    // The first run would end 1 s after its start, and 1.3 s have now passed, but the second run
    // stands at 0.8 s. The next 0.3 s take it to 1.1 s.
    StepSeconds(0.8);
    EXPECT_TRUE(panel->isActive()) << "the first run was replaced, not finished";
    StepSeconds(0.3);
    EXPECT_FALSE(panel->isActive());
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 0);
}

TEST_F(SplashTest, SceneLoadStarterLoadsTheMenuOnItsFirstFrame) {
    Node::Create("Starter")->Add<SceneLoad>();
    Step();
    EXPECT_EQ(Scenes::ActiveSceneIndex(), 1);
    EXPECT_NE(World::Get().FindByPath("MenuRoot"), nullptr);
}

TEST_F(SplashTest, EnvironmentIsCopiedOnceBeforeTheContentShows) {
    auto env = std::make_shared<Template>(
        "Environment", [] { return Node::Create("Environment"); }, Vector3{0, -1, 0});
    Node* content = Node::Create("Content");
    content->Activate(false);
    Node* holder = Node::Create("Holder");
    holder->Activate(false);
    auto* g = holder->Add<GamePlayData>();
    g->gameplayData = content;
    g->environment = env;
    // Activated last, once the fields are set. The checks follow without a step, so the copy and
    // the content must appear within this call.
    holder->Activate(true);
    EXPECT_TRUE(content->isActive());
    Node* copy = World::Get().FindByPath("Environment(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->transform().position().y, -1);

    Node* empty = Node::Create("Empty");
    empty->Add<GamePlayData>()->environment = env;  // no content: nothing happens
    int copies = 0;
    for (Node* r : World::Get().Roots()) copies += r->name == "Environment(Clone)";
    EXPECT_EQ(copies, 1);
}
