/*
 * Checks the level grid against the saved progress, and the way from the mode panel to the
 * gameplay scene. The fixture wires the panels and twelve levels but does not start the menu, so a
 * test can store its progress first. Grid() reads the states shown and Expected() builds the
 * states wanted, and the two are compared whole. The panel tests press the menu's buttons in the
 * player's order, since the picked mode decides which panel comes next.
 */
#include "game/core/Scenes.h"
#include "tests/game/menu/MenuTest.h"

namespace {

using namespace engine;
using testing_support::MenuTest;
using testing_support::ReadDataFile;

class LevelsTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        AddPanels();
        AddLevels(12);
    }
    // "complete", "play" or "lock" per level, as the grid shows them.
    std::vector<std::string> Grid() const {
        // Reads the state from the icon and checks the rest against it: locked levels cannot be
        // pressed, and the highlight belongs to the level to play.
        std::vector<std::string> out;
        for (auto& level : menu->levels) {
            std::string state = level.icon->sprite;
            EXPECT_EQ(level.Button->interactable, state != "lock") << state;
            EXPECT_EQ(level.highlight->isActive(), state == "play") << state;
            out.push_back(state);
        }
        return out;
    }
    // Expected(4, true) gives levels 0 to 3 as complete, level 4 to play and seven locked. With
    // `play` set, `completed` must stay below 12, or the write lands past the end.
    static std::vector<std::string> Expected(int completed, bool play) {
        std::vector<std::string> out(12, "lock");
        for (int i = 0; i < completed; ++i) out[static_cast<std::size_t>(i)] = "complete";
        if (play) out[static_cast<std::size_t>(completed)] = "play";
        return out;
    }
};

TEST_F(LevelsTest, TheGridFollowsTheProgressOnlyEverRaisingIt) {
    struct Case {
        int currentLevel, unlockLevel, expectedUnlock;
    };
    // The result is the larger of the two numbers: 4 over 2 raises the progress, while 1 under 5
    // leaves it.
    const std::vector<Case> cases = {
        {0, 0, 0},     // fresh save
        {4, 2, 4},     // the level played last was completed
        {1, 5, 5},     // replaying an earlier level
        {11, 10, 11},  // the last level keeps the play picture
    };
    for (const Case& c : cases) {
        data().CurrentLevel(c.currentLevel);
        data().UnlcokLevel(c.unlockLevel);
        // Called directly, without starting the menu, so one fixture can run through all the
        // cases.
        menu->LevelUnlock();
        EXPECT_EQ(data().UnlcokLevel(), c.expectedUnlock);
        EXPECT_EQ(Grid(), Expected(c.expectedUnlock, true))
            << c.currentLevel << "/" << c.unlockLevel;
    }
}

TEST_F(LevelsTest, MenuStartWithCurrentLevelFourAndUnlockTwoShowsFourCompleteAndLevelFourToPlay) {
    data().CurrentLevel(4);
    data().UnlcokLevel(2);
    StartMenu();
    EXPECT_EQ(data().UnlcokLevel(), 4);
    EXPECT_EQ(Grid(), Expected(4, true));
    EXPECT_NE(ReadDataFile("GameData.json").find("\"unlockLevel\": 4"), std::string::npos);
}

TEST_F(LevelsTest, TheNextLevelsHighlightPulsesOnceAndReturnsToItsScale) {
    StartMenu();
    // On a fresh save level 0 is the one to play, so its highlight is the one that moves.
    Transform& mark = menu->levels[0].highlight->transform();
    StepSeconds(0.2);
    EXPECT_GT(mark.localScale().x, 1.1f);
    StepSeconds(0.3);
    EXPECT_EQ(mark.localScale(), Vector3::One());
}

TEST_F(LevelsTest, ModeTwoGoesFromTheWeatherPanelToTheGameplaySceneAfterThreeRealSeconds) {
    // The empty builder lets the scene load be counted without any gameplay content.
    World::Get().RegisterScene(trundlo::kGameplayScene, "Gameplay", [] {});
    StartMenu();
    menu->Mode(2);
    EXPECT_EQ(data().CurrentMode(), 2);
    menu->Modeplaybtn();
    EXPECT_TRUE(menu->weatherSelectionPanel->isActive());
    menu->WeatherIndex(2);
    EXPECT_EQ(data().CurrentWeather(), 2);
    int loadsBefore = World::Get().sceneLoadCount();
    Time::SetGameSpeed(0);  // an advert countdown holds the game still; the wait goes on
    menu->Modeselect();
    EXPECT_TRUE(menu->splashPanel->isActive());
    EXPECT_TRUE(menu->weatherSelectionPanel->isActive()) << "stays under the overlay";
    // 2.9 and then 3.1 seconds bracket the wait. With the game speed at 0, a wait on game time
    // would never end.
    StepSeconds(2.9);
    EXPECT_EQ(World::Get().sceneLoadCount(), loadsBefore);
    StepSeconds(0.2);
    EXPECT_EQ(World::Get().sceneLoadCount(), loadsBefore + 1);
    EXPECT_EQ(World::Get().ActiveSceneIndex(), trundlo::kGameplayScene);
}

TEST_F(LevelsTest, ModeOneGoesThroughTheLevelGrid) {
    StartMenu();
    menu->Mode(1);
    menu->Modeplaybtn();
    // The same two calls that lead to the weather panel and the loading overlay in mode 2 lead to
    // the level grid here.
    menu->Modeselect();
    EXPECT_TRUE(menu->levelSelectionPanel->isActive());
    EXPECT_FALSE(menu->weatherSelectionPanel->isActive());
    menu->Level(0);
    menu->LevelPlaybtn();
    EXPECT_FALSE(menu->levelSelectionPanel->isActive());
    EXPECT_TRUE(menu->splashPanel->isActive());
    EXPECT_EQ(data().CurrentLevel(), 0);
}

TEST_F(LevelsTest, TheModePanelsNextButtonWithNoModePickedChangesNoPanel) {
    StartMenu();
    menu->ModeSelectionPanel->Activate(true);
    int before = clicks();
    menu->Modeplaybtn();
    EXPECT_TRUE(menu->ModeSelectionPanel->isActive());
    EXPECT_FALSE(menu->weatherSelectionPanel->isActive());
    // The button still makes its click sound, although it changes nothing else.
    EXPECT_EQ(clicks(), before + 1);
}

}  // namespace
