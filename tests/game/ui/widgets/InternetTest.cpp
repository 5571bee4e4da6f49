/*
 * Pins the device's network link, steps simulated time, and reads the no-internet panel, its
 * loading bar and the log. The watch checks the link on the first frame and then in a loop with
 * rounds about five seconds apart; Retry adds a check two seconds after its click. A loss or a
 * return is logged when the state changes, not at every check. The link has to be pinned before
 * the first Step, because the first check happens there.
 */
#include "game/ui/Internet.h"

#include "tests/game/ui/widgets/WidgetsFixture.h"

using engine::Application;
using engine::Device;
using engine::NetworkLink;

namespace {

constexpr const char* kPanel = "InternetCanvas/Internet/NoInternetPanel";
constexpr const char* kLoadingBar = "InternetCanvas/Internet/NoInternetPanel/LoadingBar";
constexpr const char* kLost = "?? Internet lost!";
constexpr const char* kBack = "? Internet reconnected!";

class InternetWatch : public WidgetsTest {
  protected:
    void Retry() {
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(At("InternetCanvas/Internet/NoInternetPanel/RetryButton")
                        ->Get<engine::Button>()
                        ->Click());
    }
};

TEST_F(InternetWatch, OfflineAtStartShowsThePanelOnTheFirstFrameAndLogsTheLossOnce) {
    Device::PinNetwork(NetworkLink::None);
    BuildMenu();
    Step();
    EXPECT_TRUE(Shown(kPanel));
    // Twenty seconds cover several rounds of the loop, yet the loss may be logged just once.
    StepSeconds(20);
    EXPECT_EQ(log.Count(kLost), 1);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);

    Device::PinNetwork(NetworkLink::MobileData);
    StepSeconds(5.05);
    EXPECT_FALSE(Shown(kPanel));
    StepSeconds(20);
    EXPECT_EQ(log.Count(kBack), 1);
    EXPECT_EQ(log.Count(kLost), 1);
}

TEST_F(InternetWatch, OnlineAtStartLeavesThePanelAloneAndLogsNothing) {
    Device::PinNetwork(NetworkLink::LocalNetwork);
    BuildMenu();
    StepSeconds(12);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(InternetWatch, RetryWhileStillOfflineShowsTheBarForTwoSecondsAndKeepsThePanel) {
    Device::PinNetwork(NetworkLink::None);
    BuildMenu();
    Step();
    // Drops the loss logged on the first frame, so that the retry's own line is the only one
    // counted below.
    log.Clear();
    Retry();
    EXPECT_TRUE(log.Contains("?? Retrying connection..."));
    EXPECT_TRUE(Shown(kLoadingBar));
    StepSeconds(1.9);
    EXPECT_TRUE(Shown(kLoadingBar));
    StepSeconds(0.2);
    EXPECT_FALSE(Shown(kLoadingBar));
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_EQ(log.lines.size(), 1u);  // the check saw no change, so said nothing
}

TEST_F(InternetWatch, RetryChecksAfterTwoSecondsWithoutWaitingForTheNextRoundOfTheLoop) {
    Device::PinNetwork(NetworkLink::None);
    BuildMenu();
    StepSeconds(0.5);
    Device::PinNetwork(NetworkLink::LocalNetwork);
    Retry();
    // This is 2.55 s after the start, before the loop's next round at about 5 s, so only the retry
    // can have hidden the panel.
    StepSeconds(2.05);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_FALSE(Shown(kLoadingBar));
    EXPECT_EQ(log.Count(kBack), 1);
    // The loop runs again after the retry: a later loss is still caught.
    Device::PinNetwork(NetworkLink::None);
    StepSeconds(5.05);
    EXPECT_TRUE(Shown(kPanel));
}

TEST_F(InternetWatch, NoCheckRunsWhileTheGameIsPaused) {
    Device::PinNetwork(NetworkLink::None);
    BuildMenu();
    Step();
    engine::Time::SetGameSpeed(0);
    Device::PinNetwork(NetworkLink::LocalNetwork);
    // The click is accepted while paused and shows the bar, but its two seconds start to count
    // only when the speed is back at 1.
    Retry();
    StepSeconds(20);
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_TRUE(Shown(kLoadingBar));
    engine::Time::SetGameSpeed(1);
    StepSeconds(2.05);
    EXPECT_FALSE(Shown(kPanel));
}

TEST_F(InternetWatch, TheWatchRunsAndShowsItsPanelWhileTheScenesCanvasIsHidden) {
    Device::PinNetwork(NetworkLink::None);
    BuildMenu();
    canvas->Activate(false);  // as the menu's intro does
    Step();
    EXPECT_TRUE(Shown(kPanel));
}

TEST_F(InternetWatch, GameplayWidgetsCarryTheWatchToo) {
    Device::PinNetwork(NetworkLink::None);
    engine::World::Get().BeginBuild();
    // At() searches `canvas` first, so it must be set even though BuildGameplayWidgets does not
    // take it.
    canvas = content::MakeCanvas("Canvas");
    content::BuildGameplayWidgets();
    engine::World::Get().EndBuild();
    Step();
    EXPECT_TRUE(Shown(kPanel));
}

}  // namespace
