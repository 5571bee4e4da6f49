// Whether a level is being played, which keeps a phone's screen awake: it ends the moment a
// finger presses Pause and stays ended through the pause's countdown, its advert and after,
// until Resume's countdown is over.
#include <sstream>

#include "app/Session.h"
#include "app/frontend/FrontEnd.h"
#include "app/frontend/LevelInPlay.h"
#include "app/scenario/Scenario.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "tests/support/DesktopTest.h"

namespace {

using namespace engine;

class LevelInPlayTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        session.Boot(dataDir, 60);
        Device::PinNetwork(NetworkLink::LocalNetwork);
        fe.SetScreen(1280, 720);
    }
    void Run(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        ASSERT_EQ(app::RunScenario(in, session, out), 0) << out.str();
    }
    void TouchButton(const std::string& name) {
        // The button is looked for among what can be pressed now, so one that is not on offer
        // fails the test.
        for (const auto& p : fe.Pressables())
            if (p.name == name) {
                // Down and Up carry the same finger number and the same point, which makes them
                // one tap. No session time passes between them.
                fe.Touch(frontend::FrontEnd::Phase::Down, 7, p.rect.center());
                fe.Touch(frontend::FrontEnd::Phase::Up, 7, p.rect.center());
                return;
            }
        FAIL() << name << " cannot be pressed";
    }
    app::Session session;
    frontend::FrontEnd fe{nullptr};
};

TEST_F(LevelInPlayTest, EndsAtOnceUnderATouchOfPauseAndUntilResumeIsOver) {
    Run(std::string("wait 7\nad close\nwait 0.5\n") + desktop_test::kDriveScript);
    ASSERT_TRUE(frontend::LevelInPlay());
    TouchButton("PauseButton");
    // Asked before another script runs, so the touch alone must have ended play.
    EXPECT_FALSE(frontend::LevelInPlay()) << "at once";
    // The waits add up: the state is checked at each stage, before the advert is closed and well
    // after.
    for (const char* later : {"wait 1", "wait 2.5", "ad close\nwait 0.5", "wait 5"}) {
        Run(later);
        EXPECT_FALSE(frontend::LevelInPlay()) << "paused, after: " << later;
    }
    EXPECT_FALSE(ads::AdDisplay::Shown());
    TouchButton("ResumeButton");
    // The two waits bracket the countdown's end: still running at 2.9 seconds, over by 3.1.
    Run("wait 2.9");
    EXPECT_FALSE(frontend::LevelInPlay()) << "under Resume's countdown";
    Run("wait 0.2");
    EXPECT_TRUE(frontend::LevelInPlay());
}

}  // namespace
