// The settings panel's two rows of choice buttons.
#include "platform/vehicle/VehicleSettings.h"
#include "tests/game/menu/MenuTest.h"

namespace {

using namespace engine;
using testing_support::MenuTest;
using vehicle::MobileController;
using vehicle::VehicleSettings;

using SettingsRowTest = MenuTest;

TEST_F(SettingsRowTest, ControlbntPassesTheKitsNumberAndStoresItInTheSave) {
    // The controller choice is static and outlives a test, so it is reset here and again at the
    // end.
    VehicleSettings::Reset();
    // All marks start lit, so an unlit one can only be the work of the menu.
    for (int i = 0; i < 3; ++i) menu->controlhighlight.emplace_back(Obj("Mark", true));
    StartMenu();
    const std::vector<std::pair<int, MobileController>> cases = {
        {0, MobileController::TouchScreen},
        {1, MobileController::Gyro},
        {2, MobileController::SteeringWheel}};
    for (auto [mode, kit] : cases) {
        menu->Controlbnt(mode);
        EXPECT_EQ(VehicleSettings::mobileController, kit);
        EXPECT_EQ(data().ContolValue(), mode);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(menu->controlhighlight[static_cast<std::size_t>(i)]->isActive(), i == mode);
    }
    // 3 has no controller, so the one from the last case stays, yet the number itself still goes
    // into the save.
    menu->Controlbnt(3);
    EXPECT_EQ(VehicleSettings::mobileController, MobileController::SteeringWheel)
        << "3 changes nothing";
    EXPECT_EQ(data().ContolValue(), 3);
    VehicleSettings::Reset();
}

TEST_F(SettingsRowTest, GraphbtnOnlyMovesTheMark) {
    for (int i = 0; i < 3; ++i) menu->graphhighlight.emplace_back(Obj("Mark", i == 0));
    StartMenu();
    // Counted after StartMenu, so a save made by the start cannot hide or fake one made by the
    // press.
    int saves = data().saveCount();
    menu->Graphbtn(2);
    EXPECT_FALSE(menu->graphhighlight[0]->isActive());
    EXPECT_TRUE(menu->graphhighlight[2]->isActive());
    EXPECT_EQ(data().saveCount(), saves);
}

}  // namespace
