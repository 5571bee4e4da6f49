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
    // These settings are process-wide, so they are reset before and after the test to keep a
    // chosen mode from reaching another one.
    VehicleSettings::Reset();
    for (int i = 0; i < 4; ++i) menu->controlhighlight.emplace_back(Obj("Mark", true));
    StartMenu();
    const std::vector<std::pair<int, MobileController>> cases = {
        {0, MobileController::TouchScreen},
        {1, MobileController::Gyro},
        {2, MobileController::SteeringWheel},
        {3, MobileController::Joystick}};
    for (auto [mode, kit] : cases) {
        menu->Controlbnt(mode);
        EXPECT_EQ(VehicleSettings::mobileController, kit);
        EXPECT_EQ(data().ContolValue(), mode);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(menu->controlhighlight[static_cast<std::size_t>(i)]->isActive(), i == mode);
    }
    // 4 lies past the last kit mode, so the kit keeps Joystick from the final row, but the number
    // itself still goes into the save.
    menu->Controlbnt(4);
    EXPECT_EQ(VehicleSettings::mobileController, MobileController::Joystick) << "4 changes nothing";
    EXPECT_EQ(data().ContolValue(), 4);
    VehicleSettings::Reset();
}

TEST_F(SettingsRowTest, GraphbtnOnlyMovesTheMark) {
    for (int i = 0; i < 3; ++i) menu->graphhighlight.emplace_back(Obj("Mark", i == 0));
    StartMenu();
    // Taken after the start, so that saves made by the start itself cannot hide or imitate one
    // made by the button.
    int saves = data().saveCount();
    menu->Graphbtn(2);
    EXPECT_FALSE(menu->graphhighlight[0]->isActive());
    EXPECT_TRUE(menu->graphhighlight[2]->isActive());
    EXPECT_EQ(data().saveCount(), saves);
}

TEST_F(SettingsRowTest, OpeningThePanelMarksWhatIsInForce) {
    trundlo::MainMenuManager::graphicsChoice = -1;  // a fresh app run
    VehicleSettings::SetMobileController(MobileController::Gyro);
    // The marks start out different from what is expected: no graphics mark is on, and the control
    // mark is on 0 although the kit is set to mode 1. Opening the panel therefore has to move
    // both.
    for (int i = 0; i < 3; ++i) {
        menu->graphhighlight.emplace_back(Obj("GraphicsMark", false));
        menu->controlhighlight.emplace_back(Obj("ControlMark", i == 0));
    }
    StartMenu();
    // Turns a row of marks into text, with index 0 on the left, so "001" means that only the third
    // mark is on.
    auto marked = [](const std::vector<Ref<Node>>& marks) {
        std::string out;
        for (auto& m : marks) out += m->isActive() ? "1" : "0";
        return out;
    };
    menu->SettingPanel();
    // With graphicsChoice at -1 no choice has been made, and the last mark is the one shown.
    EXPECT_EQ(marked(menu->graphhighlight), "001") << "the game draws at its best";
    EXPECT_EQ(marked(menu->controlhighlight), "010") << "the kit's mode, set elsewhere";
    // A choice made is marked when the panel opens again, for the rest of the run.
    menu->Graphbtn(0);
    menu->Controlbnt(2);
    menu->settingToMainMenuBtn();
    menu->SettingPanel();
    EXPECT_EQ(marked(menu->graphhighlight), "100");
    EXPECT_EQ(marked(menu->controlhighlight), "001");
    // Both settings outlive the menu, so they are put back for the tests that follow.
    trundlo::MainMenuManager::graphicsChoice = -1;
    VehicleSettings::Reset();
}

}  // namespace
