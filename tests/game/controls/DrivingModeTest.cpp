/*
 * Presses the buttons of two steering selectors and checks what reaches the vehicle kit's
 * settings. Setting_controls applies a mode as it starts, stores a press under "DrivingMode",
 * moves its marks and goes through the kit's operation that raises setCount. DrivingModeManager
 * waits for a press, stores nothing and writes the settings field directly. Those settings are
 * static and outlive a test, so the fixture resets them on both sides of it.
 */
#include "game/controls/DrivingModeManager.h"
#include "game/controls/Setting_controls.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing_support::EngineTest;
using trundlo::DrivingMode;
using vehicle::MobileController;
using vehicle::VehicleSettings;

class DrivingModeTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        VehicleSettings::Reset();
        VehicleSettings::mobileController =
            MobileController::SteeringWheel;  // tells "applied" from the default
    }
    void TearDown() override {
        VehicleSettings::Reset();
        EngineTest::TearDown();
    }
    // Wires the buttons, and the marks where the selector has them, before the step, because the
    // selector starts during that step and needs them in place. A second call in one test adds
    // another selector and so plays the part of a later start with the preferences kept.
    template <class Selector>
    Selector* MakeSelector() {
        Node* o = Node::Create("Selector");
        auto* s = o->Add<Selector>();
        s->steerButton = Node::Create("Steer", o)->Add<Button>();
        s->TouchButton = Node::Create("Touch", o)->Add<Button>();
        s->gyroButton = Node::Create("Gyro", o)->Add<Button>();
        s->joystickButton = Node::Create("Joystick", o)->Add<Button>();
        // The branch is dropped at compile time for other selectors, so they need no
        // SelectedImage. A mark's index is the value of its mode: Steer lights 0, Touch 1 and
        // Joystick 3.
        if constexpr (std::is_same_v<Selector, trundlo::Setting_controls>)
            for (int i = 0; i < 4; ++i) s->SelectedImage.emplace_back(Node::Create("Mark", o));
        Step();
        return s;
    }
    static std::vector<bool> Marks(const trundlo::Setting_controls& s) {
        std::vector<bool> out;
        for (auto& m : s.SelectedImage) out.push_back(m->isActive());
        return out;
    }
};

TEST(DrivingModeMapping, MapsTheGamesChoicesOntoTheKitsModes) {
    EXPECT_EQ(trundlo::ToMobileController(DrivingMode::Steer), MobileController::SteeringWheel);
    EXPECT_EQ(trundlo::ToMobileController(DrivingMode::Touch), MobileController::TouchScreen);
    EXPECT_EQ(trundlo::ToMobileController(DrivingMode::Gyro), MobileController::Gyro);
    EXPECT_EQ(trundlo::ToMobileController(DrivingMode::Joystick), MobileController::Joystick);
    // One past Joystick, which is 3: the mapping gives an empty result instead of some mode.
    EXPECT_FALSE(trundlo::ToMobileController(static_cast<DrivingMode>(4)));
}

TEST_F(DrivingModeTest, SettingControlsWithNoPreferenceAppliesTouch) {
    auto* s = MakeSelector<trundlo::Setting_controls>();
    EXPECT_EQ(s->currentDrivingMode, DrivingMode::Touch);
    EXPECT_EQ(VehicleSettings::mobileController, MobileController::TouchScreen);
    EXPECT_EQ(VehicleSettings::setCount, 1) << "through the kit's operation";
    EXPECT_EQ(Marks(*s), (std::vector<bool>{false, true, false, false}));
    // The fallback is applied but not stored, so it does not pass for a choice of the player's.
    EXPECT_FALSE(Prefs::HasKey("DrivingMode"));
}

TEST_F(DrivingModeTest, SettingControlsRemembersAPressAndReappliesItAtItsNextStart) {
    auto* s = MakeSelector<trundlo::Setting_controls>();
    ASSERT_TRUE(s->steerButton->Click());
    // The default of -1 tells a missing preference from Steer, which is stored as 0.
    EXPECT_EQ(Prefs::GetInt("DrivingMode", -1), 0);
    EXPECT_EQ(Marks(*s), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(VehicleSettings::mobileController, MobileController::SteeringWheel);
    EXPECT_TRUE(log.Contains("Driving mode changed to: Steer"));
    ASSERT_TRUE(s->joystickButton->Click());
    EXPECT_EQ(Prefs::GetInt("DrivingMode", -1), 3);
    EXPECT_EQ(Marks(*s), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(VehicleSettings::mobileController, MobileController::Joystick);
    // Ends on Steer because its stored 0 could be mistaken for no preference, which would bring
    // back Touch.
    ASSERT_TRUE(s->steerButton->Click());

    VehicleSettings::mobileController =
        MobileController::TouchScreen;  // another selector was used since
    auto* again = MakeSelector<trundlo::Setting_controls>();
    EXPECT_EQ(again->currentDrivingMode, DrivingMode::Steer);
    EXPECT_EQ(VehicleSettings::mobileController, MobileController::SteeringWheel);
}

TEST_F(DrivingModeTest, AStoredValueOutOfRangeIsLoggedAndTouchIsUsed) {
    // One value above and one below the range 0 to 3.
    for (int stored : {7, -1}) {
        Prefs::SetInt("DrivingMode", stored);
        auto* s = MakeSelector<trundlo::Setting_controls>();
        EXPECT_EQ(s->currentDrivingMode, DrivingMode::Touch) << stored;
        EXPECT_EQ(VehicleSettings::mobileController, MobileController::TouchScreen) << stored;
        EXPECT_EQ(Marks(*s), (std::vector<bool>{false, true, false, false})) << stored;
        EXPECT_TRUE(log.Contains("Stored driving mode " + std::to_string(stored) +
                                 " is not a steering mode; using Touch"));
    }
}

TEST_F(DrivingModeTest, AnUnknownChoiceChangesNothing) {
    auto* s = MakeSelector<trundlo::Setting_controls>();
    // Set behind the selector's back, so that a fallback to Touch would show in the next check.
    VehicleSettings::mobileController = MobileController::Gyro;
    s->ChangeDrivingMode(static_cast<DrivingMode>(7));
    EXPECT_EQ(VehicleSettings::mobileController, MobileController::Gyro);
    EXPECT_EQ(Marks(*s), (std::vector<bool>{false, true, false, false})) << "the marks stay";
    EXPECT_TRUE(log.Contains("Applied driving mode: none, unknown value 7"));
}

TEST_F(DrivingModeTest, DrivingModeManagerAppliesWithoutStoringOrApplyingAtStart) {
    auto* s = MakeSelector<trundlo::DrivingModeManager>();
    // Still the value from SetUp: this selector's start applied nothing.
    EXPECT_EQ(VehicleSettings::mobileController, MobileController::SteeringWheel);
    ASSERT_TRUE(s->gyroButton->Click());
    EXPECT_EQ(VehicleSettings::mobileController, MobileController::Gyro);
    EXPECT_EQ(VehicleSettings::setCount, 0) << "it writes the settings field";
    EXPECT_FALSE(Prefs::HasKey("DrivingMode"));
    EXPECT_TRUE(log.Contains("Driving mode changed to: Gyro"));
}

}  // namespace
