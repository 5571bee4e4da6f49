/*
 * Browses and buys trucks in the main menu's garage, then compares the balance, the unlocked
 * trucks, the buttons on show and the save file. SetUp wires three trucks priced 0, 150 and 600
 * and starts the menu, so a test begins with 100 coins and the free truck. Tests set a balance
 * through data(), pick a truck with ChangeBus and buy with BuyBtnFun, which acts on the truck on
 * show. Failed and reverted saves must leave the coins and the truck in step.
 */
#include "game/menu/StoredStateReadBack.h"
#include "tests/game/menu/MenuTest.h"

namespace {

using namespace engine;
using testing_support::BlockedWrites;
using testing_support::MenuTest;
using testing_support::ReadDataFile;

class GarageTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The panels and trucks have to be in place before StartMenu, whose single frame starts
        // the menu on them.
        AddPanels();
        AddTrucks({0, 150, 600});
        StartMenu();  // 100 starting coins, truck 0 on show
    }
    // True when the select button is shown and every buying control is hidden, so one leftover
    // price or lock is enough to fail.
    bool Selectable() const {
        return menu->select_Btn->isActive() && !menu->buyBtn->isActive() &&
               !menu->rewardedbtn->isActive() && !menu->lack_Image->isActive() &&
               !menu->car_Coin->isActive() && !menu->priceTxt->node()->isActive();
    }
};

TEST_F(GarageTest, TruckZeroIsFreeAndALockedTruckShowsItsPrice) {
    EXPECT_TRUE(Selectable());
    menu->NextBtn();
    EXPECT_FALSE(menu->select_Btn->isActive());
    EXPECT_TRUE(menu->buyBtn->isActive() && menu->rewardedbtn->isActive() &&
                menu->lack_Image->isActive());
    EXPECT_EQ(menu->priceTxt->text, "150");
    EXPECT_TRUE(menu->priceTxt->node()->isActive() && menu->car_Coin->isActive());
    EXPECT_EQ(data().CurrentPlayer(), 1) << "a locked truck on show is the current truck";
}

TEST_F(GarageTest, BuyingWithEnoughCoinsUnlocksTheTruckAndSpendsItsPrice) {
    data().Coins(150);
    menu->ChangeBus(1);
    menu->BuyBtnFun();
    EXPECT_EQ(data().Coins(), 0) << "a balance equal to the price buys";
    EXPECT_TRUE(data().IsCarUnlocked(1));
    EXPECT_EQ(menu->coinTxt->text, "0");
    EXPECT_TRUE(Selectable());
    // Looks at the saved text itself. Only truck 1 is listed; truck 0 can be selected without an
    // entry.
    EXPECT_NE(ReadDataFile("GameData.json").find("\"unlockedCars\": [\n        1\n    ]"),
              std::string::npos);
}

TEST_F(GarageTest, APurchaseTheStorageDidNotKeepIsUndoneOnceTheSaveIsReadBack) {
    data().Coins(400);
    menu->ChangeBus(1);
    // Taken before the purchase, so this copy holds 400 coins and a locked truck 1.
    std::string save = ReadDataFile("GameData.json");
    menu->BuyBtnFun();
    ASSERT_TRUE(Selectable());
    testing_support::WriteDataFile("GameData.json", save);
    trundlo::ReadStoredStateAgain();
    EXPECT_EQ(data().Coins(), 400);
    EXPECT_FALSE(data().IsCarUnlocked(1));
    EXPECT_FALSE(Selectable());
    EXPECT_EQ(menu->coinTxt->text, "400");
}

TEST_F(GarageTest, APurchaseIsOneWriteAndAFailedOneSpendsNothing) {
    data().Coins(400);
    menu->ChangeBus(1);
    // Counted after the balance was set and the truck picked, so the difference covers the two
    // purchase attempts alone. The blocked one adds nothing to the count.
    int saves = data().saveCount();
    {
        BlockedWrites full("GameData.json");
        menu->BuyBtnFun();
    }
    EXPECT_EQ(data().Coins(), 400);
    EXPECT_FALSE(data().IsCarUnlocked(1));
    EXPECT_FALSE(Selectable());
    EXPECT_TRUE(log.Contains("Not saved: The purchase could not be saved"));
    EXPECT_NE(ReadDataFile("GameData.json").find("\"_Coins\": 400"), std::string::npos);
    menu->BuyBtnFun();
    EXPECT_EQ(data().saveCount(), saves + 1) << "the coins and the truck together";
    // 400 less the price of 150, taken once although the button was pressed twice.
    EXPECT_EQ(data().Coins(), 250);
    EXPECT_TRUE(data().IsCarUnlocked(1));
}

TEST_F(GarageTest, TooFewCoinsShowsTheLowBalancePanelForFourSecondsAndSpendsNothing) {
    menu->ChangeBus(2);
    menu->BuyBtnFun();
    EXPECT_TRUE(menu->lowBalencepanel->isActive());
    EXPECT_EQ(data().Coins(), 100);
    EXPECT_FALSE(data().IsCarUnlocked(2));
    // 3.9 and then 4.1 seconds in all bracket the four seconds without resting on an exact frame.
    StepSeconds(3.9);
    EXPECT_TRUE(menu->lowBalencepanel->isActive());
    StepSeconds(0.2);
    EXPECT_FALSE(menu->lowBalencepanel->isActive());
}

TEST_F(GarageTest, BrowsingWrapsAtBothEnds) {
    // Back from truck 0 leads to index 2, the last of three, and forward from there leads to 0.
    menu->PreBtn();
    EXPECT_EQ(menu->modelNum, 2);
    EXPECT_TRUE(menu->truck[2].playerPlane->isActive());
    EXPECT_FALSE(menu->truck[0].playerPlane->isActive());
    EXPECT_TRUE(menu->TuckbtnhighLight[2]->isActive());
    EXPECT_FALSE(menu->TuckbtnhighLight[0]->isActive());
    menu->NextBtn();
    EXPECT_EQ(menu->modelNum, 0);
}

TEST_F(GarageTest, ThePictureShowsTheTruckThatWasOnShowBefore) {
    EXPECT_EQ(menu->spImage->sprite, "truck_0");
    menu->ChangeBus(2);
    EXPECT_EQ(menu->spImage->sprite, "truck_0");
    menu->ChangeBus(1);
    EXPECT_EQ(menu->spImage->sprite, "truck_2");
}

TEST_F(GarageTest, AnIndexOutsideTheGarageIsRefusedWithAWarning) {
    // The nearest indexes outside 0 to 2, one on each side. Each must log a warning and leave both
    // the shown and the stored truck alone.
    for (int bad : {-1, 3}) {
        menu->ChangeBus(bad);
        EXPECT_EQ(menu->modelNum, 0);
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
    EXPECT_EQ(data().CurrentPlayer(), 0);
}

}  // namespace
