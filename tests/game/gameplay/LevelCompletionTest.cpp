// Reaching the goal: outro, win panel, coin payment and count-up, the stored level advance,
// and the buttons of the win and pause panels.
#include "game/core/Scenes.h"
#include "game/menu/MainMenuManager.h"
#include "tests/game/gameplay/GameplayRig.h"

namespace gameplay_test {
namespace {

using namespace engine;
using _Scripts::DataManager;

class LevelCompletionTest : public GameplayTest {
  protected:
    // Needs a truck, so Run must have loaded a level first. The goal lies at z = 200, far from the
    // default truck spawn at z = 6, so nothing touches it early. On return one frame has passed
    // since the contact.
    void DriveIntoGoal() {
        Node* goal = Trigger("CompleteLevel", {0, 0, 200});
        Touch(Truck(), goal);
    }
};

TEST_F(LevelCompletionTest,
       GoalWithoutOutroShowsTheWinPanelInTheSameFrameAndPaysWithTheAdvanceInOneWrite) {
    Choose(1, 0);
    DataManager::Instance().Coins(500);
    // The second level gives the win somewhere definite to advance to: from level 0 to 1, rather
    // than to a random pick after the last level.
    Run({LevelShape{.coin = 150}, LevelShape{}});
    adverts.allowed = {"level_complete_panel"};
    // Read after Run, so that writes made while choosing or starting the level do not count
    // towards the single write expected of the win.
    int saves = DataManager::Instance().saveCount();
    DriveIntoGoal();

    EXPECT_TRUE(gm->winPanel->isActive());
    EXPECT_FALSE(Truck()->isActive());
    EXPECT_FALSE(gm->rb->followsPhysics);
    EXPECT_FALSE(gm->DrivecarController->engineRunning);
    EXPECT_FALSE(gm->gameAudioSource->isPlaying());
    EXPECT_FALSE(gm->Level->levelData->isActive());
    EXPECT_EQ(gm->multiAudio->clip->name, "complete");
    EXPECT_EQ(adverts.Count("interstitial with countdown"), 1);
    EXPECT_EQ(DataManager::Instance().CurrentLevel(), 1);  // advanced at once
    EXPECT_EQ(DataManager::Instance().Coins(), 650);       // with the coins
    EXPECT_EQ(DataManager::Instance().saveCount(), saves + 1) << "one write for both";
    EXPECT_EQ(World::Get().FindByPath("CompleteLevelTrigger")->isActive(), false);

    // Stopping game time separates the two clocks. The level's coins must appear between 0.9 and
    // 1.1 s of real time even now, while the total must not move until the speed is back at 1.
    Time::SetGameSpeed(0);  // the labels wait in real time, the count-up in game time
    StepSeconds(0.9);
    EXPECT_NE(gm->leveltextcom->text, "150");
    StepSeconds(0.2);
    EXPECT_EQ(gm->leveltextcom->text, "150");
    StepSeconds(1);
    // The count-up begins at the level's own 150, not at the earlier balance of 500, and runs to
    // 650. It is still between the two after 1 s of game time and finished by 2.2 s.
    EXPECT_EQ(totalCoins->text, "150$");  // paused: the count-up stands at its start
    Time::SetGameSpeed(1);
    StepSeconds(1);
    EXPECT_EQ(totalCoins->text.back(), '$');
    float shown = std::stof(totalCoins->text);
    EXPECT_GT(shown, 150);
    EXPECT_LT(shown, 650);
    StepSeconds(1.2);
    EXPECT_EQ(totalCoins->text, "650$");
    // Reads the file itself, since the value in memory alone would not prove that the payment was
    // stored.
    EXPECT_NE(testing_support::ReadDataFile("GameData.json").find("\"_Coins\": 650"),
              std::string::npos);
}

TEST_F(LevelCompletionTest, AWinWhoseSaveFailsKeepsTheLevelAndTheCoinsAsTheyWere) {
    Choose(1, 0);
    DataManager::Instance().Coins(500);
    Run({LevelShape{.coin = 150}, LevelShape{}});
    {
        // Writes are blocked just for this scope. By the time NextBtnFun runs they work again, so
        // a payment that was merely postponed would go through there and show up as 650.
        testing_support::BlockedWrites full("GameData.json");
        DriveIntoGoal();
    }
    EXPECT_TRUE(gm->winPanel->isActive());
    // The payment and the advance share one write, so when it fails both must be taken back in
    // memory too; otherwise the next successful save would store them.
    EXPECT_EQ(DataManager::Instance().Coins(), 500);
    EXPECT_EQ(DataManager::Instance().CurrentLevel(), 0);
    EXPECT_EQ(log.Count("Not saved: The level's coins and progress"), 1);
    gm->NextBtnFun();
    EXPECT_EQ(DataManager::Instance().Coins(), 500) << "leaving the panel pays nothing later";
    EXPECT_NE(testing_support::ReadDataFile("GameData.json").find("\"_Coins\": 500"),
              std::string::npos);
}

TEST_F(LevelCompletionTest, OutroHoldsTheWinPanelForItsLengthThenRestartsTheMusic) {
    Choose(1, 0);
    // An explicit musicIndex of 2 differs from the default 1, so "track2" after the outro shows
    // that the level's own track was restarted.
    Run({LevelShape{.outro = 2.0f, .musicIndex = 2}, LevelShape{}});
    DriveIntoGoal();
    EXPECT_FALSE(gm->winPanel->isActive());
    EXPECT_TRUE(gm->Level->endCutScene->isActive());
    EXPECT_FALSE(Truck()->isActive());
    EXPECT_FALSE(gm->gameAudioSource->isPlaying());
    // The advance belongs to the win panel, not to the contact with the goal, so the stored level
    // stays at 0 while the outro plays.
    EXPECT_EQ(DataManager::Instance().CurrentLevel(), 0);
    StepSeconds(2.1);
    EXPECT_TRUE(gm->winPanel->isActive());
    EXPECT_FALSE(gm->Level->endCutScene->isActive());
    EXPECT_EQ(gm->gameAudioSource->clip->name, "track2");
    EXPECT_TRUE(gm->gameAudioSource->isPlaying());
    EXPECT_EQ(DataManager::Instance().CurrentLevel(), 1);
}

TEST_F(LevelCompletionTest, StoredLevelAdvancesAndPicksAnyLevelAfterTheLast) {
    struct Case {
        int mode, stored, levels;
    };
    // Below the last level the result is exact: level 0 of 3 gives 1, and 1 of 3 gives 2. From the
    // last level any valid index will do, so 2 of 3 may give 0, 1 or 2, while 0 of 1 can give
    // nothing but 0.
    for (Case c : {Case{1, 0, 3}, Case{1, 1, 3}, Case{1, 2, 3}, Case{1, 0, 1}, Case{2, 0, 2},
                   Case{2, 1, 2}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.stored) +
                     " of " + std::to_string(c.levels));
        // The cases share one fixture, so the previous scene and its controller have to go before
        // the next one is built.
        World::Reset();
        Choose(c.mode, c.stored);
        std::vector<LevelShape> levels(static_cast<std::size_t>(c.levels));
        // For mode 2 the mode-one list holds a single level. An advance measured against the wrong
        // list would then treat level 0 as the last and fail to reach 1.
        if (c.mode == 1)
            Run(levels);
        else
            Run({LevelShape{}}, levels);
        DriveIntoGoal();
        auto& data = DataManager::Instance();
        int stored = c.mode == 1 ? data.CurrentLevel() : data.SecCurrentLevel();
        if (c.stored < c.levels - 1) {
            EXPECT_EQ(stored, c.stored + 1);
        } else {
            EXPECT_GE(stored, 0);
            EXPECT_LT(stored, c.levels);
        }
    }
}

TEST_F(LevelCompletionTest, CountUpLabelFormat) {
    Choose(0, 0);
    Run({});
    struct Case {
        int value;
        const char* text;
    };
    // The number is padded to two digits with the minus sign outside the padding, so -5 reads
    // "-05$"; longer numbers stay as they are, without separators.
    for (Case c : {Case{5, "05$"}, Case{150, "150$"}, Case{1250, "1250$"}, Case{0, "00$"},
                   Case{-5, "-05$"}}) {
        // The first argument is the target and the second the start. With both equal the label has
        // nothing to count through, which leaves the format as the one thing tested.
        gm->StartCount(c.value, c.value, totalCoins);
        StepSeconds(2.1);
        EXPECT_EQ(totalCoins->text, c.text) << c.value;
    }
}

TEST_F(LevelCompletionTest, LeavingTheWinPanelInItsFirstSecondPaysTheCoinsOnce) {
    for (const char* button : {"Next", "Restart", "Home"}) {
        SCOPED_TRACE(button);
        World::Reset();
        Choose(1, 0);
        DataManager::Instance().Coins(500);
        Run({LevelShape{.coin = 150}, LevelShape{}});
        DriveIntoGoal();
        // Still inside the first second, before the level's coins appear on the panel, so the
        // payment cannot depend on the labels having finished.
        StepSeconds(0.4);
        if (std::string(button) == "Next")
            gm->NextBtnFun();
        else if (std::string(button) == "Restart")
            gm->RestartBtnFun();
        else
            gm->Homebtnfun();
        // Checked at once and again 2 s later: the first catches a payment lost by leaving, the
        // second a payment made twice by a sequence that went on running.
        EXPECT_EQ(DataManager::Instance().Coins(), 650);  // before the scene goes
        StepSeconds(2);
        EXPECT_EQ(DataManager::Instance().Coins(), 650);
    }
}

TEST_F(LevelCompletionTest, LeavingThePausePanelBeforeTheGoalPaysNothing) {
    Choose(1, 0);
    DataManager::Instance().Coins(500);
    Run({LevelShape{.coin = 150}, LevelShape{}});
    gm->PauseBtnffun();
    // The same handler serves the win panel, so it must not pay a level's 150 coins when the goal
    // was never reached.
    gm->Homebtnfun();
    StepSeconds(2);
    EXPECT_EQ(DataManager::Instance().Coins(), 500);
}

TEST_F(LevelCompletionTest, NewCountUpReplacesTheRunningOne) {
    Choose(0, 0);
    Run({});
    gm->StartCount(1000, 0, totalCoins);
    StepSeconds(1);
    // Replaces a count-up that is halfway through its run towards 1000. If the old one kept going,
    // it would overwrite the label and neither "10$" nor "20$" would hold.
    gm->StartCount(20, 10, totalCoins);
    Step();
    EXPECT_EQ(totalCoins->text, "10$");
    StepSeconds(2.1);
    EXPECT_EQ(totalCoins->text, "20$");
}

TEST_F(LevelCompletionTest, PauseAndResume) {
    Choose(0, 0);
    Run({});
    adverts.allowed = {"pause_panel_btn", "resume_btn"};
    gm->PauseBtnffun();
    EXPECT_TRUE(gm->pausePanel->isActive());
    EXPECT_EQ(Time::gameSpeed(), 0);
    EXPECT_TRUE(adverts.Logged("CLickPausebtn"));
    gm->ResumeBtnfun();
    EXPECT_FALSE(gm->pausePanel->isActive());
    EXPECT_EQ(Time::gameSpeed(), 1);
    EXPECT_TRUE(adverts.Logged("ClickResumebtn"));
    EXPECT_EQ(adverts.Count("interstitial with countdown"), 2);
}

TEST_F(LevelCompletionTest, LeavingTheRun) {
    // The scenes are registered with empty builders, so loading one changes the active index and
    // the load count without building a controller.
    World::Get().RegisterScene(trundlo::kMainMenuScene, "Menu", [] {});
    World::Get().RegisterScene(trundlo::kGameplayScene, "Gameplay", [] {});
    World::Get().LoadSceneNow(trundlo::kGameplayScene);
    Choose(0, 0);
    Run({});

    gm->PauseBtnffun();
    // This flag is static and may keep a value from earlier, so it is cleared first to prove that
    // Homebtnfun sets it.
    trundlo::MainMenuManager::Isprofile = false;
    gm->Homebtnfun();
    EXPECT_TRUE(trundlo::MainMenuManager::Isprofile);
    EXPECT_TRUE(adverts.Logged("ClickHomeBtn"));
    Step();
    EXPECT_EQ(World::Get().ActiveSceneIndex(), trundlo::kMainMenuScene);
    EXPECT_EQ(Time::gameSpeed(), 0);  // the menu resets it

    // Pausing left the speed at 0 and no real menu is here to reset it. The scene load also
    // replaced the old scene, so the next part needs a fresh Run.
    Time::SetGameSpeed(1);
    World::Get().LoadSceneNow(trundlo::kGameplayScene);
    Run({});
    int loads = World::Get().sceneLoadCount();
    gm->NextBtnFun();
    EXPECT_TRUE(adverts.Logged("ClickNextbtn"));
    Step();
    EXPECT_EQ(World::Get().sceneLoadCount(), loads);  // waits 0.1 s of real time
    StepSeconds(0.12);
    EXPECT_EQ(World::Get().sceneLoadCount(), loads + 1);
    EXPECT_EQ(World::Get().ActiveSceneIndex(), trundlo::kGameplayScene);

    // Next has just loaded the scene again, so Restart needs a new controller. Unlike Next, it
    // must load by the very next step, with no wait.
    Run({});
    loads = World::Get().sceneLoadCount();
    gm->RestartBtnFun();
    Step();
    EXPECT_EQ(World::Get().sceneLoadCount(), loads + 1);
}

}  // namespace
}  // namespace gameplay_test
