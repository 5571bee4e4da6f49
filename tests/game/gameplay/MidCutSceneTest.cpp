// Cutscenes on the route: the truck stops for them, drives on when they end or are skipped.
#include "game/gameplay/MidCutScene.h"
#include "tests/game/gameplay/GameplayRig.h"

namespace gameplay_test {
namespace {

using namespace engine;

class MidCutSceneTest : public GameplayTest {
  protected:
    void SetUp() override {
        GameplayTest::SetUp();
        Choose(1, 0);
        Run({LevelShape{}});
        gm->SetEngine(true);
        StepSeconds(3.5);  // the engine sound has ended
    }
    trundlo::MidCutScene* AddCutscene(const std::string& name, Vector3 at, float length) {
        GameObject* trigger = Trigger("Untagged", at);
        trigger->name = name;
        auto* cut = trigger->AddComponent<trundlo::MidCutScene>();
        cut->cutsceneTime = length;
        cut->Cutscene = GameObject::Create(name + "Scene");
        cut->Cutscene->SetActive(false);
        cut->colliderBOx = trigger;
        Step();  // its first frame: registers on the shared skip button
        return cut;
    }
    bool SkipShown() const { return gm->MidTimeSkipbtn->gameObject()->activeSelf(); }
};

TEST_F(MidCutSceneTest, PlaysOnceForTheTruckThenTheTruckDrivesOn) {
    auto* cut = AddCutscene("Bridge", {0, 0, 100}, 8);
    walker->SetActive(true);
    Touch(walker, cut->gameObject());  // not the truck
    EXPECT_FALSE(cut->hasTriggered);

    Vector3 frozenAt{0, 0, 100};
    Truck()->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    Touch(Truck(), cut->gameObject());
    EXPECT_TRUE(cut->hasTriggered);
    EXPECT_TRUE(cut->Cutscene->activeSelf());
    EXPECT_FALSE(Truck()->activeSelf());
    EXPECT_TRUE(gm->rb->isKinematic);
    EXPECT_FALSE(gm->DrivecarController->engineRunning);
    StepSeconds(4.9);
    EXPECT_FALSE(SkipShown());
    StepSeconds(0.2);
    EXPECT_TRUE(SkipShown());
    StepSeconds(3);
    EXPECT_FALSE(cut->Cutscene->activeSelf());
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(cut->gameObject()->activeSelf());
    EXPECT_TRUE(Truck()->activeSelf());
    EXPECT_EQ(Truck()->transform().position(), frozenAt);
    EXPECT_NEAR(Truck()->transform().eulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(gm->DrivecarController->engineRunning);
    EXPECT_FALSE(gm->rb->isKinematic);

    cut->gameObject()->SetActive(true);
    Truck()->transform().SetPosition({0, 0, 0});
    Step();
    Touch(Truck(), cut->gameObject());
    EXPECT_FALSE(cut->Cutscene->activeSelf());  // once per run
}

TEST_F(MidCutSceneTest, SkipRewardEndsItAtOnceAndTheTimerNeverFires) {
    auto* cut = AddCutscene("Bridge", {0, 0, 100}, 8);
    Touch(Truck(), cut->gameObject());
    StepSeconds(7);
    adverts.allowed = {"mid_level_skip_btn"};
    ASSERT_TRUE(gm->MidTimeSkipbtn->Click());
    ASSERT_EQ(adverts.Count("rewarded"), 1);
    adverts.reward();
    EXPECT_FALSE(cut->Cutscene->activeSelf());
    EXPECT_TRUE(Truck()->activeSelf());
    int engineStarts = gm->multiAudio->playCount();
    StepSeconds(2);
    EXPECT_EQ(gm->multiAudio->playCount(), engineStarts);  // no second start from the timer
    EXPECT_TRUE(Truck()->activeSelf());
}

TEST_F(MidCutSceneTest, SkipWithoutAnAdvertShowsTheNoticeAndTheCutsceneGoesOn) {
    auto* cut = AddCutscene("Bridge", {0, 0, 100}, 8);
    Touch(Truck(), cut->gameObject());
    StepSeconds(5.5);
    gm->MidTimeSkipbtn->Click();
    EXPECT_EQ(adverts.notices, 1);
    EXPECT_TRUE(cut->Cutscene->activeSelf());
}

TEST_F(MidCutSceneTest, SharedSkipButtonEndsOnlyThePlayingCutscene) {
    auto* first = AddCutscene("First", {0, 0, 100}, 8);
    auto* later = AddCutscene("Later", {0, 0, 300}, 8);
    Touch(Truck(), first->gameObject());
    StepSeconds(6);
    adverts.allowed = {"mid_level_skip_btn"};
    gm->MidTimeSkipbtn->Click();
    EXPECT_EQ(adverts.Count("rewarded"), 1);  // the cutscene that is not playing asks for nothing
    adverts.reward();
    EXPECT_FALSE(first->Cutscene->activeSelf());
    EXPECT_TRUE(later->gameObject()->activeSelf());  // still there for its own turn
    Touch(Truck(), later->gameObject());
    EXPECT_TRUE(later->Cutscene->activeSelf());
}

TEST_F(MidCutSceneTest, SkipRewardBeforeTheButtonWouldShowKeepsItHidden) {
    auto* cut = AddCutscene("Bridge", {0, 0, 100}, 8);
    Touch(Truck(), cut->gameObject());
    StepSeconds(1);
    cut->Skipbtnfun();
    StepSeconds(5);
    EXPECT_FALSE(SkipShown());
}

}  // namespace
}  // namespace gameplay_test
