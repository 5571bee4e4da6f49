// The menu's designer files and the gameplay scene index the same lists: a truck, driver or
// character index chosen in the menu must name the same model in a run, and every level of
// the grid must have its level file.
#include <algorithm>
#include <string>

#include "content/gameplay/GameplayAssets.h"
#include "content/gameplay/LevelCatalog.h"
#include "content/menu/MenuData.h"
#include "content/scenes/Scenes.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::EngineTest;

std::string WithoutSpaces(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

class MenuAndGameplayAgree : public EngineTest {
  protected:
    content::MenuData menu =
        content::LoadMenuData(std::string(content::ContentDir()) + "/data/menu");
};

}  // namespace

TEST_F(MenuAndGameplayAgree, GarageOrderNamesTheSameTrucks) {
    ASSERT_EQ(menu.trucks.size(), content::TruckNames().size());
    for (std::size_t i = 0; i < menu.trucks.size(); ++i)
        EXPECT_EQ(WithoutSpaces(menu.trucks[i].name), content::TruckNames()[i]) << "truck " << i;
}

TEST_F(MenuAndGameplayAgree, DriversAndCharactersInTheSameOrder) {
    EXPECT_EQ(menu.drivers, content::DriverNames());
    EXPECT_EQ(menu.characters, content::CharacterNames());
}

TEST_F(MenuAndGameplayAgree, EveryLevelOfTheGridHasItsLevelFile) {
    content::LevelCatalog levels =
        content::LoadLevelCatalog(std::string(content::ContentDir()) + "/levels");
    EXPECT_EQ(static_cast<int>(levels.modeOne.size()), menu.levelCount);
    EXPECT_TRUE(levels.problems.empty());
}
