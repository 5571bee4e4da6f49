// The driving screen's controls on phones: each a picture with no word on it, drawn at least
// 9 mm across inside the safe area, and on a 20:9 screen the steering and the pedals against
// the safe area's sides, under the thumbs, in every steering mode.
#include <sstream>

#include "app/Session.h"
#include "app/frontend/AdvertSpace.h"
#include "app/frontend/UiLayout.h"
#include "app/scenario/Scenario.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "platform/engine/ui/Picture.h"
#include "platform/engine/ui/Widgets.h"
#include "platform/vehicle/HoldControl.h"
#include "platform/vehicle/JoystickControl.h"
#include "platform/vehicle/SteeringWheelControl.h"
#include "platform/vehicle/VehicleSettings.h"
#include "tests/support/DesktopTest.h"
#include "tests/support/TopBanners.h"

namespace {

using namespace engine;
using frontend::ScreenShape;
using frontend::UiNode;

// 9 mm in dp, at 160 dp an inch.
constexpr float kNineMm = 9.0f / 25.4f * 160.0f;

struct Phone {
    const char* name;
    ScreenShape screen;
};
// The density turns drawn pixels into dp: the first phone is about 914 x 411 dp (2400 / 2.625 by
// 1080 / 2.625), the second 844 x 390. Nine millimetres are about 56.7 dp, so a control must be
// some 149 px across on the first and 170 px on the second.
const Phone kPhones[] = {
    {"2400x1080 at 2.625", {2400, 1080, 2.625f}},
    {"844x390 dp at 3", {2532, 1170, 3}},
};

// What the player presses or turns while driving.
bool IsControl(Node* o) {
    // One of the four components is enough, so a hold control, wheel or joystick counts even on a
    // node that has no Button.
    return o->Get<Button>() || o->Get<vehicle::HoldControl>() ||
           o->Get<vehicle::SteeringWheelControl>() || o->Get<vehicle::JoystickControl>();
}

// The tests build layouts straight from a ScreenShape, not through a FrontEnd, so one running
// session can be measured on several phones without being started again.
class HudControlsTest : public desktop_test::DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        session.Boot(dataDir, 60);
        // Held in the fixture so that it lives through the whole test: CheckSizesAndPlaces
        // requires a safe area less tall than the screen.
        banners = testing_support::TopBanners::Show();
        Run(R"(wait 20
choose mode 1
choose level 0
choose truck 0
load-scene 2
wait 4)");
        if (ads::AdDisplay::Shown()) Run("ad close\nwait 0.5");
        Run("walkto PlayerChange 5\nwait 1");
    }
    void Run(const std::string& commands) {
        // A fatal assertion leaves only this helper, so the calling test goes on after a failed
        // script. The session is shared, so each script starts where the last one ended.
        std::istringstream in(commands);
        std::ostringstream out;
        ASSERT_EQ(app::RunScenario(in, session, out), 0) << out.str();
    }
    // The controls on screen now, with where they are drawn.
    static std::vector<UiNode> ControlsShown(const frontend::UiLayout& layout) {
        std::vector<UiNode> out;
        // Nodes faded almost to nothing are passed over, so a hidden control is not held to the
        // size rule.
        for (const UiNode& n : layout.nodes)
            if (n.alpha > 0.01f && IsControl(n.object)) out.push_back(n);
        return out;
    }
    // Each control shown is 9 mm across or more and inside the safe area, on every phone.
    static void CheckSizesAndPlaces(const std::string& when) {
        for (const Phone& p : kPhones) {
            frontend::UiLayout layout = frontend::UiLayout::Build(p.screen);
            Rect safe = frontend::SafeArea(p.screen);
            ASSERT_LT(safe.height, static_cast<float>(p.screen.height)) << "the banners are up";
            std::vector<UiNode> shown = ControlsShown(layout);
            // Without a least count the loop below would pass when no control is drawn at all.
            EXPECT_GE(shown.size(), 8u) << when;
            for (const UiNode& n : shown) {
                const Rect& r = n.screen;
                // The shorter side decides, so a wide but flat key fails. Dividing by the density
                // gives dp, the unit of kNineMm.
                EXPECT_GE(std::min(r.width, r.height) / p.screen.density, kNineMm)
                    << when << ", " << p.name << ": " << n.object->name << " is drawn too small";
                // Half a pixel is allowed on every side, so rounding in the layout does not fail a
                // control that lies on the safe area's edge.
                EXPECT_TRUE(r.x >= safe.x - 0.5f && r.y >= safe.y - 0.5f &&
                            r.x + r.width <= safe.x + safe.width + 0.5f &&
                            r.y + r.height <= safe.y + safe.height + 0.5f)
                    << when << ", " << p.name << ": " << n.object->name << " leaves the safe area";
            }
        }
    }

    app::Session session;
    testing_support::TopBanners banners;
};

TEST_F(HudControlsTest, EveryControlIsAPictureWithNoWordOnIt) {
    int buttons = 0;
    for (const char* panel : {"GameplayCanvas/HudPanel", "GameplayCanvas/DriveCanvas"}) {
        Node* root = World::Get().FindByPath(panel);
        ASSERT_TRUE(root) << panel;
        for (Button* b : root->FindAllInChildren<Button>(true)) {
            ++buttons;
            Node* o = b->node();
            auto* image = o->Get<Image>();
            ASSERT_TRUE(image) << o->name;
            EXPECT_TRUE(PictureBook::Find(image->sprite)) << o->name << ": " << image->sprite;
            // A Text component may stay on a key as long as its string is empty; only a word to
            // read fails.
            for (Text* t : o->FindAllInChildren<Text>(true))
                EXPECT_TRUE(t->text.empty()) << o->name << " says \"" << t->text << "\"";
        }
    }
    EXPECT_GE(buttons, 15) << "pause, reset, three music and three weather keys, skip, start, "
                              "the arrows, the pedals and the gear";
}

TEST_F(HudControlsTest, ControlsAreNineMillimetresAcrossInsideTheSafeArea) {
    CheckSizesAndPlaces("in the cab");
    Run("click GameplayCanvas/DriveCanvas/StartButton\nwait 1");
    for (auto mode :
         {vehicle::MobileController::TouchScreen, vehicle::MobileController::Gyro,
          vehicle::MobileController::SteeringWheel, vehicle::MobileController::Joystick}) {
        vehicle::VehicleSettings::SetMobileController(mode);
        // The session has to run a moment after the setting changes, so that the layout is built
        // from the controls of the new mode.
        Run("wait 0.1");
        CheckSizesAndPlaces("driving in steering mode " + std::to_string(static_cast<int>(mode)));
    }
}

TEST_F(HudControlsTest, OnAWideScreenTheSteeringAndPedalsSitAtTheSafeAreasSides) {
    Run("click GameplayCanvas/DriveCanvas/StartButton\nwait 1");
    const ScreenShape wide{2400, 1080, 2.625f, {60, 0, 60, 0}};  // with rounded corners' insets
    const Rect safe = frontend::SafeArea(wide);
    // At this density the margin is 42 px. With a safe area that starts at x = 60, the steering's
    // left edge must lie from 60 to 102; the gas pedal's right edge is held to the same band on
    // the other side.
    const float margin = 16 * wide.density;  // the keys' own gap from the edge, and a little
    const std::string group = "GameplayCanvas/DriveCanvas/DriveControls/ButtonGroup/";
    struct Case {
        vehicle::MobileController mode;
        std::string steering;
    };
    // Gyro has no entry in this table; its controls are checked for size and place in the test
    // above.
    for (const Case& c : {Case{vehicle::MobileController::TouchScreen, group + "TouchSteering"},
                          Case{vehicle::MobileController::SteeringWheel, group + "SteeringWheel"},
                          Case{vehicle::MobileController::Joystick, group + "Joystick"}}) {
        vehicle::VehicleSettings::SetMobileController(c.mode);
        Run("wait 0.1");
        frontend::UiLayout layout = frontend::UiLayout::Build(wide);
        // A lambda that returns a value cannot use a fatal assertion, so a missing node is
        // recorded with ADD_FAILURE and an empty rectangle is returned to let the test go on.
        auto drawn = [&](const std::string& path) {
            Node* o = World::Get().FindByPath(path);
            for (const UiNode& n : layout.nodes)
                if (n.object == o) return n.screen;
            ADD_FAILURE() << path << " is not drawn";
            return Rect{};
        };
        Rect steering = drawn(c.steering), gas = drawn(group + "GasButton");
        EXPECT_LE(steering.x - safe.x, margin) << c.steering;
        EXPECT_GE(steering.x, safe.x) << c.steering;
        EXPECT_LE(safe.x + safe.width - (gas.x + gas.width), margin);
        EXPECT_GE(safe.x + safe.width, gas.x + gas.width);
        // Both low on the screen, where the thumbs rest.
        EXPECT_GT(steering.y, safe.y + safe.height / 2) << c.steering;
        EXPECT_GT(gas.y, safe.y + safe.height / 2);
    }
}

TEST_F(HudControlsTest, TheMusicKeyShowsWhetherTheMusicPlays) {
    const std::string key = "GameplayCanvas/HudPanel/MusicPauseButton";
    auto shown = [&] { return World::Get().FindByPath(key)->Get<Image>()->sprite; };
    Run("wait 0.1");
    const std::string playing = shown();
    // Each press toggles the picture: after the first it differs from the playing one, after the
    // second it is the same again, after the third it differs. The third press shows that the key
    // still works after a full round.
    for (int press = 1; press <= 3; ++press) {
        Run("click " + key + "\nwait 0.1");
        SCOPED_TRACE(press);
        EXPECT_EQ(shown() == playing, press % 2 == 0);
        EXPECT_TRUE(PictureBook::Find(shown())) << shown();
    }
}

}  // namespace
