// The countdown panel before a "loading" request: digits a real second apart while the game
// stands still, the loading bar, the early end, and the time scale it leaves behind.
#include <ostream>
#include <string>

#include "tests/game/ads/facade/FacadeTest.h"

namespace facade_test {
namespace {

using namespace engine;

// Boots with every format preloaded except the interstitial, and with an empty log. Tests that
// need an interstitial load it at a moment of their choosing, which lets them place the load
// before, during or after a count.
class CountdownTest : public FacadeTest {
  protected:
    void SetUp() override {
        FacadeTest::SetUp();
        // The preload finds no fill, so each test decides when the interstitial loads.
        SimulatedAdNetwork::SetFill(AdFormat::Interstitial, FillMode::Never);
        BootAndPreload();
        log.Clear();
    }
    // Starts a load that completes 0.2 real seconds from now.
    void LoadInterstitial() {
        SimulatedAdNetwork::SetFill(AdFormat::Interstitial, FillMode::Always);
        SimulatedAdNetwork::Format(AdFormat::Interstitial).latencySeconds = 0.2;
        manager().RequestAndLoadInterstitialAd(0);
    }
    void InterstitialLoaded() {
        LoadInterstitial();
        // The load takes 0.2 s, so 0.3 s is enough for it to complete before the test goes on.
        StepSeconds(0.3);
        ASSERT_TRUE(manager()._interstitialAd[0]);
    }
};

TEST_F(CountdownTest, LoadingInterstitialCountsThreeRealSecondsWithTheGameStopped) {
    InterstitialLoaded();
    ads().ShowInterstitialAd_Loading_Admob();
    EXPECT_TRUE(PanelUp());
    EXPECT_TRUE(panel()._FullScreenBackGround->isActive());
    EXPECT_TRUE(CoverUp());
    EXPECT_TRUE(panel().LoadingType_Integer->isActive());
    EXPECT_FALSE(panel().LoadingType_Bar->isActive());
    EXPECT_EQ(Time::gameSpeed(), 0);
    EXPECT_EQ(Digits(), "3");
    // Taken after the countdown has started, so an unchanged value two seconds later shows that
    // the digits are paced by real time.
    const double gameTime = Time::GameTime();

    StepSeconds(1);
    EXPECT_EQ(Digits(), "2");
    StepSeconds(1);
    EXPECT_EQ(Digits(), "1");
    EXPECT_TRUE(PanelUp());
    EXPECT_EQ(Time::GameTime(), gameTime);

    // The third second takes the digit to 0, closes the panel, restores the time scale and shows
    // the advert, all within the same step.
    StepSeconds(1);
    EXPECT_EQ(Digits(), "0");
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(panel()._FullScreenBackGround->isActive());
    EXPECT_EQ(Time::gameSpeed(), 1);
    // The preloaded interstitial comes up, with the cover for it.
    EXPECT_EQ(ShownFormat(), AdFormat::Interstitial);
    EXPECT_TRUE(CoverUp());
}

// What each countdown leaves the time scale at when it began with the game paused.
struct PausedStart {
    // The name becomes the test's suffix, start opens the countdown under test, pauseTimeScale
    // goes into the facade's default setting, and after is the time scale expected once the panel
    // has closed.
    const char* name;
    void (*start)(trundlo::AdsController&);
    bool pauseTimeScale;
    float after;
};
// GoogleTest finds this overload by argument lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const PausedStart& p, std::ostream* os) {
    *os << p.name;
}

class CountdownFromPause : public CountdownTest,
                           public ::testing::WithParamInterface<PausedStart> {};

TEST_P(CountdownFromPause, LeavesTheTimeScale) {
    Time::SetGameSpeed(0);
    // The early end is off so that each sequence runs its whole count, even those whose advert was
    // already preloaded.
    ads().ShowWhenLoaded_Defualt = false;
    ads().PauseTimeScale_Defualt = GetParam().pauseTimeScale;
    GetParam().start(ads());
    // With the setting off, the countdown puts the game at 1 straight away although it was paused
    // before, and it is still 1 afterwards. With it on, the game is held at 0 and goes back to the
    // 0 it started from.
    EXPECT_EQ(Time::gameSpeed(), GetParam().pauseTimeScale ? 0 : 1);
    // Half a second more than the three-second count, so the panel must have closed by the checks
    // that follow.
    StepSeconds(3.5);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(Time::gameSpeed(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CountdownFromPause,
    ::testing::Values(
        PausedStart{"AdmobStaysPaused",
                    [](trundlo::AdsController& a) { a.ShowInterstitialAd_Loading_Admob(); }, true,
                    0},
        PausedStart{"AdmobUnpausedByTheSetting",
                    [](trundlo::AdsController& a) { a.ShowInterstitialAd_Loading_Admob(); }, false,
                    1},
        PausedStart{"RewardedStaysPaused",
                    [](trundlo::AdsController& a) { a.ShowRewardedAd_Loading_Admob([] {}); }, true,
                    0},
        PausedStart{"AllStaysPaused",
                    [](trundlo::AdsController& a) { a.ShowInterstitialAd_Loading_All(); }, true, 0},
        PausedStart{"RewardedAllStaysPaused",
                    [](trundlo::AdsController& a) { a.ShowRewardedAd_Loading_All([] {}); }, true,
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

// A pause or a resume made as the countdown starts (the pause and resume buttons ask for their
// advert first) holds the game still until the countdown ends, then is what the game runs at.
TEST_F(CountdownTest, TheTimeScaleChosenUnderTheCountdownComesBackAtItsEnd) {
    // Both directions are tried: 0 is a pause made while the game ran at 1, and 1 is a resume made
    // while it stood at 0.
    for (float chosen : {0.0f, 1.0f}) {
        SCOPED_TRACE(chosen);
        Time::SetGameSpeed(1 - chosen);
        ads().ShowInterstitialAd_Loading_Admob();
        // Written after the countdown has already stopped the game. The value must not take effect
        // yet, but it replaces the one that the countdown would otherwise restore.
        Time::SetGameSpeed(chosen);
        const double gameTime = Time::GameTime();
        StepSeconds(2.9);
        EXPECT_EQ(Time::gameSpeed(), 0);
        EXPECT_EQ(Time::GameTime(), gameTime) << "the countdown itself moves nothing";
        // The count reaches 3.1 s in total here, just past its end. The check before it was made
        // at 2.9 s, just short of it.
        StepSeconds(0.2);
        EXPECT_FALSE(PanelUp());
        EXPECT_EQ(Time::gameSpeed(), chosen);
        // Takes any advert off the screen so that the second pass begins from the same state as
        // the first.
        ads::AdDisplay::CloseEarly();
        StepSeconds(0.5);
    }
}

TEST_F(CountdownTest, ShowWhenLoadedEndsAtOnceForALoadedInterstitial) {
    InterstitialLoaded();
    // After the index come the loading bar and the early end for a loaded advert. With the early
    // end on and the interstitial ready, the count is over before the call returns.
    ads().ShowInterstitialAd_Loading_Admob_Custom(0, false, true, true, true);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(Digits(), "0");
    EXPECT_EQ(Time::gameSpeed(), 1);
}

TEST_F(CountdownTest, ShowWhenLoadedEndsAtTheNextStepOnceTheAdvertLoads) {
    ads().ShowInterstitialAd_Loading_Admob_Custom(0, false, true, true, true);
    StepSeconds(0.5);
    // The count looks for the advert once a second. The load begins at 0.5 s and completes at 0.7
    // s, so the step at 1.0 s sees it and the panel is down by 1.1 s.
    LoadInterstitial();
    StepSeconds(0.6);
    EXPECT_FALSE(PanelUp());
}

TEST_F(CountdownTest, RewardedInterstitialCountdownShowsOneNumberThenPrefersTheRewarded) {
    ASSERT_TRUE(manager()._rewardedInterstitialAd[0]);
    ASSERT_TRUE(manager()._rewardedAd[0]);
    ads().ShowWhenLoaded_Defualt = true;
    int rewards = 0;
    ads().ShowRewardedInterstitial_Loading_Admob([&] { ++rewards; });
    EXPECT_TRUE(PanelUp());
    EXPECT_EQ(Digits(), "3");
    // Both adverts are ready and the early end is on, yet the count still shows its 3 for one
    // second, unlike the interstitial count, which ends at once.
    StepSeconds(1.05);
    EXPECT_FALSE(PanelUp());
    // With both formats loaded, the rewarded advert is the one shown, although the rewarded
    // interstitial was asked for.
    EXPECT_EQ(ShownFormat(), AdFormat::Rewarded);
    ASSERT_TRUE(ads::AdDisplay::WatchToReward());
    Step(2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(CountdownTest, AllCountdownUsesTheStateSampledBeforeTheWait) {
    ads().ShowInterstitialAd_Loading_All_Custom(false, true, true, true);
    // The advert is ready at 0.7 s, but the step at 1.0 s acts on what was sampled before that
    // second began, so the count goes on to 2. The sample taken then is true, and the step at 2.0
    // s closes the panel, still a second before the full count.
    StepSeconds(0.5);
    LoadInterstitial();
    StepSeconds(0.6);
    EXPECT_TRUE(PanelUp());
    EXPECT_EQ(Digits(), "2");
    StepSeconds(1);
    EXPECT_FALSE(PanelUp());
}

TEST_F(CountdownTest, CustomIndexIsNotUsed) {
    // Index 3 is passed, yet the panel opens and the line that refuses a missing unit is not
    // written, so the index does not choose the unit.
    ads().ShowInterstitialAd_Loading_Admob_Custom(3, false, false, true, true);
    EXPECT_TRUE(PanelUp());
    EXPECT_FALSE(log.Contains("No interstitial unit"));
}

TEST_F(CountdownTest, LoadingBarFillsOverTheCountdownTimeEvenAfterAnEarlyEnd) {
    InterstitialLoaded();
    ads().ShowInterstitialAd_Loading_Admob_Custom(0, true, true, true, true);
    EXPECT_FALSE(PanelUp());  // the count ended at once
    EXPECT_FALSE(panel().LoadingType_Integer->isActive());
    EXPECT_TRUE(panel().LoadingType_Bar->isActive());
    // The bar runs separately from the count, which is already over. After 1.5 of 3 seconds it
    // stands near 0.5, and after 3.1 seconds it is full and the cover is gone.
    StepSeconds(1.5);
    EXPECT_NEAR(panel().Loading_Bar->value(), 0.5f, 0.03f);
    StepSeconds(1.6);
    EXPECT_EQ(panel().Loading_Bar->value(), 1.0f);
    EXPECT_FALSE(CoverUp());
}

TEST_F(CountdownTest, ZeroCountdownTimeOpensAndClosesInOneFrame) {
    // With no time to count, the panel is closed and the time scale restored before the call
    // returns. The bar is checked one frame later, where it must be full.
    panel()._CountdownTime = 0;
    ads().ShowInterstitialAd_Loading_Admob_Custom(0, true, false, true, true);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(Time::gameSpeed(), 1);
    Step();
    EXPECT_EQ(panel().Loading_Bar->value(), 1.0f);
}

TEST_F(CountdownTest, CustomSettingsStayUntilTheNextRequestResetsThem) {
    // The last two arguments are off here, which leaves the background, the cover and the time
    // scale untouched.
    ads().ShowInterstitialAd_Loading_Admob_Custom(0, true, true, false, false);
    EXPECT_TRUE(panel().ShowLoadingBar);
    EXPECT_FALSE(panel()._FullScreenBackGround->isActive());
    EXPECT_FALSE(CoverUp());
    EXPECT_EQ(Time::gameSpeed(), 1);
    // Long enough for the count to finish, so the setting is seen to outlive its own countdown.
    // The plain request that follows is what resets it.
    StepSeconds(4);
    EXPECT_TRUE(panel().ShowLoadingBar);
    ads().ShowInterstitialAd_Admob();
    EXPECT_FALSE(panel().ShowLoadingBar);
}

TEST_F(CountdownTest, CountdownWithoutAnInterstitialUnitIsRefusedWithOneLine) {
    // The unit list and the advert list are emptied together so that they stay the same length.
    manager()._InterstitialAdUnit.clear();
    manager()._interstitialAd.clear();
    ads().ShowInterstitialAd_Loading_Admob();
    ads().ShowInterstitialAd_Loading_All();
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(Time::gameSpeed(), 1);
    // Two refused requests, one line each. The time scale above must still be 1, because a refusal
    // that had already stopped the game would leave it stopped.
    EXPECT_EQ(log.Count("No interstitial unit 0 is configured"), 2);
}

TEST_F(CountdownTest, CountdownFinishesInTheNextScene) {
    ads().ShowInterstitialAd_Loading_Admob();
    // The scene changes while the count holds the time scale at 0. The count has to outlive scene
    // 0, or nothing would set the new scene running again.
    Scenes::LoadScene(1);
    StepSeconds(3.2);
    EXPECT_EQ(World::Get().ActiveSceneIndex(), 1);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(Time::gameSpeed(), 1);
}

}  // namespace
}  // namespace facade_test
