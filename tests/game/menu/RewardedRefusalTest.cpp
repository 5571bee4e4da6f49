// With the placement check refusing, every rewarded button of the menu shows the gate's
// notice and leaves the player's state as it was.
#include <functional>

#include "tests/game/menu/MenuTest.h"

namespace {

using namespace engine;
using testing_support::MenuTest;
using testing_support::ReadDataFile;
using trundlo::MainMenuManager;

class RewardedRefusalTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        AddPanels();
        // The second entry of each list is the one that matters: one step of a Next button reaches
        // it, and it is still locked there.
        AddTrucks({0, 150});
        AddItems(2, 2);
    }
    // Puts a locked truck, driver and character on show, then presses every rewarded button.
    void PressEveryRewardedButton() {
        // The names exist for SCOPED_TRACE, which adds them to a failure so that the loop tells
        // which button broke the rule.
        const std::vector<std::pair<const char*, std::function<void(MainMenuManager&)>>> buttons = {
            {"GetCoin", [](MainMenuManager& m) { m.GetCoin(nullptr); }},
            {"watchtruck", [](MainMenuManager& m) { m.watchtruck(); }},
            {"DriverRewardbtn", [](MainMenuManager& m) { m.DriverRewardbtn(); }},
            {"CharacterRewardBtn", [](MainMenuManager& m) { m.CharacterRewardBtn(); }},
            {"Skipbtnfun", [](MainMenuManager& m) { m.Skipbtnfun(); }},
        };
        StartMenu();
        // Without these steps the first entries would be on show, and a reward granted by mistake
        // could not be seen on the select buttons.
        menu->NextBtn();
        menu->DriverNextBtn();
        menu->CharacterNextBtn();
        for (const auto& [name, press] : buttons) {
            SCOPED_TRACE(name);
            // Comparing the whole file as text catches a change to any saved field, not just to
            // the coins.
            std::string saved = ReadDataFile("GameData.json");
            // A notice left over from the button before would satisfy the check below, so it is
            // hidden first. The null checks let the same steps run when no gate was installed.
            if (notice) notice->Activate(false);
            press(*menu);
            EXPECT_EQ(ReadDataFile("GameData.json"), saved);
            if (notice) {
                EXPECT_TRUE(notice->isActive());
            }
            // A select button that comes into view would mean the locked entry had been unlocked.
            EXPECT_FALSE(menu->select_Btn->isActive());
            EXPECT_FALSE(menu->driverselectbtn->isActive());
            EXPECT_FALSE(menu->characterSelectBtn->isActive());
        }
        EXPECT_EQ(data().Coins(), 100);
        EXPECT_FALSE(menu->Is_rewardedadsfaild);
    }
};

TEST_F(RewardedRefusalTest, WithTheGateRefusingEveryRewardedButtonShowsTheNoticeAndChangesNothing) {
    InstallGate(false);
    PressEveryRewardedButton();
}

TEST_F(RewardedRefusalTest, WithNoGateEveryRewardedButtonChangesNothing) {
    PressEveryRewardedButton();
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(RewardedRefusalTest, TheNoticeGoesAfterFourSeconds) {
    InstallGate(false);
    StartMenu();
    menu->GetCoin(nullptr);
    // 3.9 s and then 4.1 s in total lie on either side of the limit, so the test does not depend
    // on the exact frame.
    StepSeconds(3.9);
    EXPECT_TRUE(notice->isActive());
    StepSeconds(0.2);
    EXPECT_FALSE(notice->isActive());
}

}  // namespace
