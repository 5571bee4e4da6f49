// The back key on each screen of a first run: a panel's own back or close, the main menu's exit
// question, a level's pause and resume, and nothing under a full-screen advert.
#include <sstream>

#include "app/Session.h"
#include "app/frontend/FrontEnd.h"
#include "app/scenario/Scenario.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "tests/support/DesktopTest.h"
#include "tests/support/FirstRun.h"

namespace {

using namespace engine;

class BackKeyTest : public desktop_test::DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        session.Boot(dataDir, 60);
        fe.SetScreen(1280, 720);
    }
    // Runs game commands; each must hold.
    void Run(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        ASSERT_EQ(app::RunScenario(in, session, out), 0) << out.str();
    }
    void Back() {
        fe.Key("escape", true);
        fe.Key("escape", false);
        Run("wait 0.5");
    }
    app::Session session;
    frontend::FrontEnd fe{nullptr};
};

TEST_F(BackKeyTest, StepsBackFromEachScreen) {
    Run(R"(wait 20
ad close
wait 0.5
type MenuCanvas/ProfilePanel/NameInput "Rosa Diesel"
click MenuCanvas/ProfilePanel/SaveBtn
wait 1
)");
    // The profile's save may bring an interstitial, by its countdown.
    if (ads::AdDisplay::Shown()) Run("ad close\nwait 0.5");
    Run(std::string(testing_support::kProfileSavedToMainMenu) + "wait 1\n");
    struct Case {
        const char* screen;
        const char* before;  // commands that open it
        const char* after;   // what the back key leaves
    } cases[] = {
        {"the main menu", "", "expect MenuCanvas/ExitPanel active"},
        {"the exit question", "",
         "expect MenuCanvas/ExitPanel inactive\n"
         "expect MenuCanvas/MainPanel active"},
        {"the settings", "click MenuCanvas/MainPanel/SettingBtn\nwait 0.5",
         "expect MenuCanvas/SettingPanel inactive\nexpect MenuCanvas/MainPanel active"},
        {"the garage", "click MenuCanvas/MainPanel/GarageBtn\nwait 1",
         "expect MenuCanvas/MainPanel active"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Run(c.before);
        Back();
        Run(c.after);
    }

    Run("choose mode 1\nchoose level 0\nchoose truck 0\nload-scene 2\nwait 4");
    if (ads::AdDisplay::Shown()) Run("ad close\nwait 0.5");
    Back();
    Run("expect GameplayCanvas/PausePanel active");
    EXPECT_EQ(Time::gameSpeed(), 0) << "paused";
    Back();
    Run("expect GameplayCanvas/PausePanel inactive\nwait 3.1");
    EXPECT_GT(Time::gameSpeed(), 0) << "resumed once the resume's countdown is over";
}

TEST_F(BackKeyTest, DoesNothingUnderAFullScreenAdvert) {
    Run("wait 13\nexpect-ad app_open");
    ASSERT_TRUE(ads::AdDisplay::Shown());
    Back();
    Run("expect-ad app_open");
    EXPECT_TRUE(ads::AdDisplay::Shown()) << "the advert is closed from its own button";
}

}  // namespace
