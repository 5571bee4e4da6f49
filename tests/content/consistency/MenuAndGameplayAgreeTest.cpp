// The menu's designer files and the gameplay scene index the same lists: a truck, driver or
// character index chosen in the menu must name the same model in a run, and every level of
// the grid must have its level file.
#include <algorithm>
#include <set>
#include <string>

#include "content/gameplay/GameplayAssets.h"
#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/TruckTemplates.h"
#include "content/menu/MenuData.h"
#include "content/scenes/Scenes.h"
#include "platform/vehicle/CarController.h"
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

TEST_F(MenuAndGameplayAgree, EachGameplayTruckIsBuiltFromItsGarageEntry) {
    auto trucks = content::MakeTruckTemplates(menu.trucks);
    ASSERT_EQ(trucks.size(), menu.trucks.size());
    std::set<float> speeds;
    for (std::size_t i = 0; i < trucks.size(); ++i) {
        const content::TruckEntry& entry = menu.trucks[i];
        engine::Node* truck = trucks[i]->Copy();
        EXPECT_EQ(truck->name, "Truck_" + WithoutSpaces(entry.name) + "(Clone)") << i;
        EXPECT_EQ(truck->Get<vehicle::CarController>()->maxSpeed, entry.topSpeed) << i;
        const engine::Color paint = truck->Find("Paint")->Get<engine::MeshShape>()->color;
        EXPECT_EQ(paint, entry.paint) << i;
        speeds.insert(entry.topSpeed);
    }
    EXPECT_EQ(speeds.size(), menu.trucks.size()) << "each truck has a top speed of its own";
}

TEST_F(MenuAndGameplayAgree, DriversAndCharactersInTheSameOrder) {
    EXPECT_EQ(menu.drivers, content::DriverNames());
    EXPECT_EQ(menu.characters, content::CharacterNames());
}

TEST_F(MenuAndGameplayAgree, EveryLevelOfTheGridHasItsLevelFile) {
    content::LevelCatalog levels = content::LoadContentLevels();
    EXPECT_EQ(static_cast<int>(levels.modeOne.size()), menu.levelCount);
    EXPECT_TRUE(levels.problems.empty());
}
