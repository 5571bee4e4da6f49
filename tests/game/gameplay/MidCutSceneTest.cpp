// Cutscenes on the route: the truck stops for them, drives on when they end or are skipped.
#include "game/gameplay/MidCutScene.h"
#include "tests/game/gameplay/GameplayRig.h"

namespace gameplay_test {
namespace {

using namespace engine;

class MidCutSceneTest : public GameplayTest {
  protected:
    // Leaves each test with a truck whose engine runs. The wait outlasts the engine sound, so the
    // stop due after the first start cannot fall into a test's own timing.
    void SetUp() override {
        GameplayTest::SetUp();
        Choose(1, 0);
        Run({LevelShape{}});
        gm->SetEngine(true);
        StepSeconds(3.5);  // the engine sound has ended
    }
    trundlo::MidCutScene* AddCutscene(const std::string& name, Vector3 at, float length) {
        // The empty tag keeps this trigger from passing for one of the tagged kinds, such as the
        // goal; the added component makes it a cutscene.
        Node* trigger = Trigger("", at);
        trigger->name = name;
        auto* cut = trigger->Add<trundlo::MidCutScene>();
        cut->cutsceneTime = length;
        cut->Cutscene = Node::Create(name + "Scene");
        cut->Cutscene->Activate(false);
        // The same node as cut->node() here, so tests can check through the component whether the
        // trigger is still active.
        cut->colliderBOx = trigger;
        Step();  // its first frame: registers on the shared skip button
        return cut;
    }
    bool SkipShown() const { return gm->MidTimeSkipbtn->node()->isActive(); }
};

TEST_F(MidCutSceneTest, PlaysOnceForTheTruckThenTheTruckDrivesOn) {
    auto* cut = AddCutscene("Bridge", {0, 0, 100}, 8);
    walker->Activate(true);
    Touch(walker, cut->node());  // not the truck
    EXPECT_FALSE(cut->hasTriggered);

    // Touch puts the truck exactly at the trigger, so this is where it stops and where it must
    // reappear. The turn of 90 degrees below shows that its heading is kept too.
    Vector3 frozenAt{0, 0, 100};
    Truck()->transform().SetRotation(Quaternion::FromAngles(0, 90, 0));
    Touch(Truck(), cut->node());
    EXPECT_TRUE(cut->hasTriggered);
    EXPECT_TRUE(cut->Cutscene->isActive());
    EXPECT_FALSE(Truck()->isActive());
    EXPECT_FALSE(gm->rb->followsPhysics);
    EXPECT_FALSE(gm->DrivecarController->engineRunning);
    // The skip button appears between 4.9 and 5.1 s, and at 8.1 s the 8 s cutscene is over.
    StepSeconds(4.9);
    EXPECT_FALSE(SkipShown());
    StepSeconds(0.2);
    EXPECT_TRUE(SkipShown());
    StepSeconds(3);
    EXPECT_FALSE(cut->Cutscene->isActive());
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(cut->node()->isActive());
    EXPECT_TRUE(Truck()->isActive());
    EXPECT_EQ(Truck()->transform().position(), frozenAt);
    EXPECT_NEAR(Truck()->transform().anglesDegrees().y, 90, 1e-3);
    EXPECT_TRUE(gm->DrivecarController->engineRunning);
    EXPECT_TRUE(gm->rb->followsPhysics);

    // The trigger is switched on again and the truck moved away for a step, so that the next touch
    // is a new entry. Nothing but the once-per-run rule then stops a second showing.
    cut->node()->Activate(true);
    Truck()->transform().SetPosition({0, 0, 0});
    Step();
    Touch(Truck(), cut->node());
    EXPECT_FALSE(cut->Cutscene->isActive());  // once per run
}

TEST_F(MidCutSceneTest, SkipRewardEndsItAtOnceAndTheTimerNeverFires) {
    auto* cut = AddCutscene("Bridge", {0, 0, 100}, 8);
    Touch(Truck(), cut->node());
    // At 7 s the button is showing and the cutscene still has 1 s to go.
    StepSeconds(7);
    adverts.allowed = {"mid_level_skip_btn"};
    ASSERT_TRUE(gm->MidTimeSkipbtn->Click());
    ASSERT_EQ(adverts.Count("rewarded"), 1);
    adverts.reward();
    EXPECT_FALSE(cut->Cutscene->isActive());
    EXPECT_TRUE(Truck()->isActive());
    // Taken after the reward, because driving on starts the engine again. At 9 s the original 8 s
    // end has passed, so a timer still running would raise the count.
    int engineStarts = gm->multiAudio->playCount();
    StepSeconds(2);
    EXPECT_EQ(gm->multiAudio->playCount(), engineStarts);  // no second start from the timer
    EXPECT_TRUE(Truck()->isActive());
}

TEST_F(MidCutSceneTest, SkipWithoutAnAdvertShowsTheNoticeAndTheCutsceneGoesOn) {
    auto* cut = AddCutscene("Bridge", {0, 0, 100}, 8);
    Touch(Truck(), cut->node());
    StepSeconds(5.5);
    gm->MidTimeSkipbtn->Click();
    EXPECT_EQ(adverts.notices, 1);
    EXPECT_TRUE(cut->Cutscene->isActive());
}

TEST_F(MidCutSceneTest, SharedSkipButtonEndsOnlyThePlayingCutscene) {
    auto* first = AddCutscene("First", {0, 0, 100}, 8);
    auto* later = AddCutscene("Later", {0, 0, 300}, 8);
    Touch(Truck(), first->node());
    StepSeconds(6);
    adverts.allowed = {"mid_level_skip_btn"};
    // Both cutscenes listen to this one button, so a click reaches the later one as well, and it
    // must ignore it while it is not playing.
    gm->MidTimeSkipbtn->Click();
    EXPECT_EQ(adverts.Count("rewarded"), 1);  // the cutscene that is not playing asks for nothing
    adverts.reward();
    EXPECT_FALSE(first->Cutscene->isActive());
    EXPECT_TRUE(later->node()->isActive());  // still there for its own turn
    Touch(Truck(), later->node());
    EXPECT_TRUE(later->Cutscene->isActive());
}

TEST_F(MidCutSceneTest, SkipRewardBeforeTheButtonWouldShowKeepsItHidden) {
    auto* cut = AddCutscene("Bridge", {0, 0, 100}, 8);
    Touch(Truck(), cut->node());
    StepSeconds(1);
    // Called directly because the button is still hidden at 1 s. The check at 6 s lies past the 5
    // s at which the button would have appeared but before the cutscene's own end at 8 s, so a
    // delayed show that was still pending would be caught.
    cut->Skipbtnfun();
    StepSeconds(5);
    EXPECT_FALSE(SkipShown());
}

}  // namespace
}  // namespace gameplay_test
