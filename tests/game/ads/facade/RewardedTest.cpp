// Rewarded requests: the reward only for an advert watched to the reward, the fallback to a
// rewarded interstitial, and the failure callback when nothing can be shown.
#include "tests/game/ads/facade/FacadeTest.h"

namespace facade_test {
namespace {

using namespace engine;

// Counts callback runs instead of setting flags, so a test can tell a callback that never ran from
// one that ran twice.
class RewardedTest : public FacadeTest {
  protected:
    void Request() {
        // Both lambdas write into the fixture. GoogleTest builds a new fixture for each test, so
        // the counters start at zero every time.
        ads().ShowRewardedAd_Admob([this] { ++rewards; }, [this] { ++failures; });
    }
    int rewards = 0;
    int failures = 0;
};

TEST_F(RewardedTest, WatchedToTheRewardRunsTheRewardOnly) {
    BootAndPreload();
    Request();
    EXPECT_EQ(ShownFormat(), AdFormat::Rewarded);
    EXPECT_TRUE(CoverUp());
    ASSERT_TRUE(ads::AdDisplay::WatchToReward());
    // The counters are read two steps later, so the test does not fix whether the reward runs
    // inside WatchToReward or slightly after it.
    Step(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(CoverUp());
    EXPECT_FALSE(ShownFormat());
}

TEST_F(RewardedTest, ClosedEarlyRunsNeitherCallback) {
    BootAndPreload();
    Request();
    // An advert that was shown but closed early is neither a reward nor a failure. A caller must
    // not wait for one of the two callbacks to arrive.
    ASSERT_TRUE(ads::AdDisplay::CloseEarly());
    Step(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(CoverUp());
}

TEST_F(RewardedTest, WithoutARewardedAdvertALoadedRewardedInterstitialIsShown) {
    // The fill has to be set before the boot, because the preload is what asks the simulated
    // network for adverts.
    SimulatedAdNetwork::SetFill(AdFormat::Rewarded, FillMode::Never);
    BootAndPreload();
    // Slot 0 must be empty for rewarded and filled for rewarded interstitial, or the request below
    // would not take the fallback path.
    ASSERT_FALSE(manager()._rewardedAd[0]);
    ASSERT_TRUE(manager()._rewardedInterstitialAd[0]);
    Request();
    EXPECT_EQ(ShownFormat(), AdFormat::RewardedInterstitial);
    EXPECT_TRUE(manager().isLoadingRewardedAd[0]);  // a rewarded advert for next time
    ASSERT_TRUE(ads::AdDisplay::WatchToReward());
    Step(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(RewardedTest, WithNothingLoadedTheFailureRunsAtOnceAndTheCoverComesDown) {
    SimulatedAdNetwork::SetFill(AdFormat::Rewarded, FillMode::Never);
    SimulatedAdNetwork::SetFill(AdFormat::RewardedInterstitial, FillMode::Never);
    BootAndPreload();
    Request();
    // There is no step between the request and this check: the failure callback runs inside the
    // call itself.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ShownFormat());
    EXPECT_FALSE(CoverUp());
    // The failed request also leaves a new load running, so a later request may find an advert.
    EXPECT_TRUE(manager().isLoadingRewardedInterstitialAd[0]);
}

TEST_F(RewardedTest, LoadingRequestCountsDownThenShowsTheRewardedAdvert) {
    BootAndPreload();
    ads().ShowRewardedAd_Loading_Admob([this] { ++rewards; });
    EXPECT_EQ(Digits(), "3");
    EXPECT_FALSE(ShownFormat());
    // The countdown starts at 3, so 3.1 seconds is just past its end.
    StepSeconds(3.1);
    EXPECT_EQ(ShownFormat(), AdFormat::Rewarded);
    EXPECT_TRUE(CoverUp());
    ASSERT_TRUE(ads::AdDisplay::WatchToReward());
    Step(2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedTest, NoRewardedUnitMeansNoCallbackAtAll) {
    Boot();
    // Clears the configured units as well as the loaded adverts. With no unit the request stops
    // early and runs neither callback, unlike a configured unit with nothing loaded, which runs
    // the failure.
    manager()._RewardedAdUnit.clear();
    manager()._rewardedAd.clear();
    // The facade writes its log lines only in debug mode, so the message checked below needs this
    // switch.
    ads().DebugMode = true;
    Request();
    EXPECT_TRUE(log.Contains("###AdsController### _RewardedAdUnit is Null"));
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(CoverUp());
}

TEST_F(RewardedTest, RemoveAdsDoesNotRefuseAdmobRewarded) {
    BootAndPreload();
    ads().RemoveAds();
    Request();
    EXPECT_EQ(ShownFormat(), AdFormat::Rewarded);
}

TEST_F(RewardedTest, RewardedAllAfterRemoveAdsCountsDownThenFails) {
    BootAndPreload();
    ads().RemoveAds();
    ads().ShowRewardedAd_Loading_All([this] { ++rewards; }, [this] { ++failures; });
    EXPECT_TRUE(PanelUp());
    // 2.9 seconds and then 0.2 more bracket the three-second countdown: no failure before its end,
    // exactly one after it.
    StepSeconds(2.9);
    EXPECT_EQ(failures, 0);
    StepSeconds(0.2);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(ShownFormat());
    EXPECT_FALSE(CoverUp());
}

TEST_F(RewardedTest, RewardedAllIgnoresALoneRewardedInterstitial) {
    SimulatedAdNetwork::SetFill(AdFormat::Rewarded, FillMode::Never);
    BootAndPreload();
    ads().DebugMode = true;
    // The same network setup makes ShowRewardedAd_Admob show the rewarded interstitial, but this
    // entry point looks for a rewarded advert alone and fails.
    ads().ShowRewardedAd_All([this] { ++rewards; }, [this] { ++failures; });
    EXPECT_TRUE(log.Contains("No Rewarded Ad Available"));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(ShownFormat());
}

TEST_F(RewardedTest, RewardedInterstitialWithoutAUnitIsRefusedWithOneLine) {
    Boot();
    manager()._RewardedInterstitalAdUnit.clear();
    manager()._rewardedInterstitialAd.clear();
    // Debug mode is not turned on first, yet the refusal is logged, and the failure callback stays
    // silent.
    ads().ShowRewardedInterstitialAd_Admob([this] { ++rewards; }, [this] { ++failures; });
    EXPECT_EQ(log.Count("No rewarded-interstitial unit 0 is configured"), 1);
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace facade_test
