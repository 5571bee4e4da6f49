/*
 * Runs the intro of a first menu visit against its two timers: one ends the intro after
 * timelinetime seconds, the other shows the skip button at five. Both count from StartMenu, so the
 * tests set timelinetime and the ad gate before it.
 */
#include "tests/game/menu/MenuTest.h"

namespace {

using namespace engine;
using testing_support::MenuTest;
using trundlo::MainMenuManager;

class IntroTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        AddPanels();
        // MenuTest::SetUp sets this to true, so it is cleared after that call, or the intro would
        // not play.
        MainMenuManager::Isprofile = false;
    }
};

TEST_F(IntroTest, TheIntroPlaysForItsLengthThenTheProfileFlowBegins) {
    menu->timelinetime = 8;
    StartMenu();
    EXPECT_TRUE(menu->timeline->isActive());
    EXPECT_FALSE(menu->camera->isActive());
    StepSeconds(4.9);
    EXPECT_FALSE(menu->skipbnt->isActive());
    StepSeconds(0.2);
    EXPECT_TRUE(menu->skipbnt->isActive());
    // 4.9 + 0.2 + 3 gives 8.1 seconds, just past the intro's 8.
    StepSeconds(3);
    EXPECT_FALSE(menu->timeline->isActive());
    EXPECT_FALSE(menu->skipbnt->isActive());
    EXPECT_TRUE(menu->canvas->isActive());
    EXPECT_TRUE(menu->camera->isActive());
    EXPECT_TRUE(menu->profilepanel->isActive());
}

TEST_F(IntroTest, AShortIntroEndsFirstAndTheSkipButtonStillComesAtFiveSeconds) {
    menu->timelinetime = 3;
    StartMenu();
    StepSeconds(3.1);
    EXPECT_TRUE(menu->profilepanel->isActive());
    EXPECT_FALSE(menu->skipbnt->isActive());
    // 5.1 seconds in all: the intro's earlier end does not cancel the button's timer.
    StepSeconds(2);
    EXPECT_TRUE(menu->skipbnt->isActive());
}

TEST_F(IntroTest, SkippingWithNoAdvertShowsTheNoticeAndTheIntroGoesOn) {
    menu->timelinetime = 8;
    InstallGate(false);
    StartMenu();
    StepSeconds(5.1);
    menu->Skipbtnfun();
    EXPECT_TRUE(notice->isActive());
    EXPECT_TRUE(menu->Is_showrewarded);
    EXPECT_FALSE(menu->Is_rewardedadsfaild);
    EXPECT_TRUE(menu->timeline->isActive());
    StepSeconds(3);
    EXPECT_TRUE(menu->profilepanel->isActive()) << "ended by its timer";
}

}  // namespace
