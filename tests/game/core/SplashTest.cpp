// The splash bar, the loading overlay, the starter and the environment copy.
#include "game/core/Splash.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace trundlo;
using testing_support::EngineTest;

namespace {

class SplashTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        World::Get().RegisterScene(0, "Splash", [] {});
        World::Get().RegisterScene(1, "Menu", [] { GameObject::Create("MenuRoot"); });
        World::Get().LoadSceneNow(0);
    }
    Splash* MakeSplash(bool isSplash, float time) {
        GameObject* o = GameObject::Create("Splash");
        o->SetActive(false);
        auto* s = o->AddComponent<Splash>();
        panel = GameObject::Create("Panel");
        s->splash_Panel = panel;
        s->fillAmount = GameObject::Create("Bar")->AddComponent<Image>();
        s->fillAmount->fillAmount = 0.7f;
        s->loadingTime = time;
        s->Is_splashScene = isSplash;
        return s;
    }
    GameObject* panel = nullptr;
};

}  // namespace

TEST_F(SplashTest, BarFillsOverTheLoadingTimeThenLoadsTheMenu) {
    Splash* s = MakeSplash(true, 3);
    s->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(s->fillAmount->fillAmount, 0) << "the bar starts empty";
    StepSeconds(2.9);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_GT(s->fillAmount->fillAmount, 0.9f);
    StepSeconds(0.2);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
}

TEST_F(SplashTest, OverlayHidesItsPanelAndRestartsWhenEnabledAgain) {
    Splash* s = MakeSplash(false, 1);
    s->gameObject()->SetActive(true);
    StepSeconds(0.5);
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(s->fillAmount->fillAmount, 0);
    StepSeconds(0.8);
    EXPECT_TRUE(panel->activeSelf()) << "the first run was replaced, not finished";
    StepSeconds(0.3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
}

TEST_F(SplashTest, SceneLoadStarterLoadsTheMenuOnItsFirstFrame) {
    GameObject::Create("Starter")->AddComponent<SceneLoad>();
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_NE(World::Get().FindByPath("MenuRoot"), nullptr);
}

TEST_F(SplashTest, EnvironmentIsCopiedOnceBeforeTheContentShows) {
    auto env = std::make_shared<Prefab>("Environment", [] { return GameObject::Create("Environment"); },
                                        Vector3{0, -1, 0});
    GameObject* content = GameObject::Create("Content");
    content->SetActive(false);
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* g = holder->AddComponent<GamePlayData>();
    g->gameplayData = content;
    g->environment = env;
    holder->SetActive(true);
    EXPECT_TRUE(content->activeSelf());
    GameObject* copy = World::Get().FindByPath("Environment(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->transform().position().y, -1);

    GameObject* empty = GameObject::Create("Empty");
    empty->AddComponent<GamePlayData>()->environment = env;  // no content: nothing happens
    int copies = 0;
    for (GameObject* r : World::Get().Roots()) copies += r->name == "Environment(Clone)";
    EXPECT_EQ(copies, 1);
}
