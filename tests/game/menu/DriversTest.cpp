/*
 * Steps through a menu of four drivers and four characters and checks what browsing changes: the
 * stored choice, the object on show, the lock, reward and select buttons, and the number of
 * clicks. The fixture fills the menu and runs its first frame, so the tests begin with item 0 on
 * show in both lists.
 */
#include "tests/game/menu/MenuTest.h"

namespace {

using namespace engine;
using testing_support::MenuTest;

class DriversTest : public MenuTest {
  protected:
    // Panels and items go in before StartMenu, whose single frame runs the menu's start on them.
    void SetUp() override {
        MenuTest::SetUp();
        AddPanels();
        AddItems(4, 4);
        StartMenu();
    }
};

TEST_F(DriversTest, BrowsingStoresTheItemOnShowAndWrapsAtBothEnds) {
    menu->DriverPreBtn();
    EXPECT_EQ(menu->driverNum, 3);
    EXPECT_EQ(data().CurrentDriver(), 3);
    EXPECT_TRUE(menu->drivercharacter[3]->isActive());
    EXPECT_FALSE(menu->drivercharacter[0]->isActive());
    menu->DriverNextBtn();
    EXPECT_EQ(data().CurrentDriver(), 0);

    menu->CharacterPreBtn();
    EXPECT_EQ(data().CurrentCharacter(), 3);
    menu->CharacterNextBtn();
    EXPECT_EQ(data().CurrentCharacter(), 0);
}

TEST_F(DriversTest, ALockedItemHidesTheSelectButtonAndItemZeroNeverShowsALock) {
    menu->DriverNextBtn();
    EXPECT_TRUE(menu->lockDriver->isActive());
    EXPECT_TRUE(menu->driverRewardbtn->isActive());
    EXPECT_FALSE(menu->driverselectbtn->isActive());
    menu->DriverPreBtn();
    EXPECT_FALSE(menu->lockDriver->isActive());
    EXPECT_FALSE(menu->driverRewardbtn->isActive());
    EXPECT_TRUE(menu->driverselectbtn->isActive());

    data().UnlockCharacter(2);
    // Character 1 is still locked, so this step meets the lock and the next one lands on the
    // unlocked 2.
    menu->CharacterNextBtn();
    EXPECT_TRUE(menu->lockCharacter->isActive());
    menu->CharacterNextBtn();
    EXPECT_FALSE(menu->lockCharacter->isActive()) << "an unlocked character is selectable";
    EXPECT_TRUE(menu->characterSelectBtn->isActive());
}

TEST_F(DriversTest, TheDriverScreenClicksTwicePerBrowseAndTheCharacterScreenOnce) {
    int before = clicks();
    menu->DriverNextBtn();
    EXPECT_EQ(clicks(), before + 2);
    menu->CharacterNextBtn();
    EXPECT_EQ(clicks(), before + 3);
}

}  // namespace
