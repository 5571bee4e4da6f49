// Banner units: loaded on first show, hidden while loading, sizes, failures, and hiding
// around full-screen adverts by the advanced options.
#include "tests/game/ads/admob/AdmobTest.h"

namespace admob_test {
namespace {

using namespace engine;
using ads::AdDisplay;
using trundlo::AdmobManager;

// Shows, hides and destroys banners by unit index and checks the manager's flags, the SDK's list
// of views and the log against each other. BannerTest clears the log after the preload, so its
// tests see only the lines they cause themselves. A show only asks for a load, and the steps after
// it let the result arrive; checks made before a step therefore see the state while loading.
// TopBannersOnly boots with other options to tell apart what an interstitial and an app-open
// advert do to the banners.
class BannerTest : public AdmobTest {
  protected:
    void SetUp() override {
        AdmobTest::SetUp();
        Boot();
        StartAndPreload();
        log.Clear();
    }
};

TEST_F(BannerTest, ShowingTwiceMakesOneViewAndTheSecondCallOnlyLogs) {
    m().Show_BannerAd(0);
    // No step runs between the two calls, so the second finds the banner still loading:
    // _bannerShowing is set by the request, not by the load.
    m().Show_BannerAd(0);
    EXPECT_EQ(AdDisplay::Banners().size(), 1u);
    EXPECT_EQ(log.Count("Already bannerShowing [0] because _bannerShowing[0]==true"), 1);
    EXPECT_TRUE(log.Contains("Banner Not Loaded at index 0 so loading to Show"));
    StepSeconds(1);
    EXPECT_TRUE(BannerVisible(0));
    auto state = AdDisplay::Banners().at(0);
    EXPECT_EQ(state.adUnitId, AdmobManager::kTestBannerId);
    EXPECT_EQ(state.position, ads::AdPosition::TopLeft);
}

TEST_F(BannerTest, ABannerHiddenWhileLoadingStaysHiddenOnceLoaded) {
    m().Show_BannerAd(1);
    m().Hide_BannerAd(1);
    StepSeconds(1);
    // Loaded and visible are separate states: the load completes, but the view stays down because
    // the hide cleared _bannerShowing.
    EXPECT_TRUE(m()._bannerLoaded[1]);
    EXPECT_FALSE(BannerVisible(1));
    EXPECT_TRUE(
        log.Contains("OnBannerAdLoaded Called Hide Because _bannerShowing[index] == false"));
    // Nothing is stepped after this show, as the view is already loaded and has only to be brought
    // up.
    m().Show_BannerAd(1);
    EXPECT_TRUE(BannerVisible(1));
}

TEST_F(BannerTest, DestroyThenShowLoadsAFreshView) {
    m().Show_BannerAd(2);
    StepSeconds(1);
    // Kept so that the old view can be asked whether it was destroyed, and told from the one the
    // next show makes.
    auto first = m()._bannerViews[2];
    m().Destroy_BannerAd(2);
    EXPECT_TRUE(first->destroyed());
    EXPECT_FALSE(m()._bannerLoaded[2] || m()._bannerShowing[2] || m()._bannerShowingForAllADs[2]);
    EXPECT_TRUE(AdDisplay::Banners().empty());
    m().Show_BannerAd(2);
    ASSERT_TRUE(m()._bannerViews[2]);
    EXPECT_NE(m()._bannerViews[2], first);
    StepSeconds(1);
    EXPECT_TRUE(BannerVisible(2));
}

TEST_F(BannerTest, AFailedLoadIsKeptWithoutRetry) {
    ads::SimulatedAdNetwork::SetFill(ads::AdFormat::Banner, ads::FillMode::Never);
    m().Show_BannerAd(0);
    StepSeconds(1);
    EXPECT_FALSE(m()._bannerLoaded[0]);
    // The view stays after the failure and still counts as showing, so the second show stops at
    // the "Already bannerShowing" check and never asks for another load.
    EXPECT_TRUE(m()._bannerViews[0]);
    EXPECT_TRUE(log.Contains("_bannerViews 0 Banner ad failed to load with error: No fill."));
    log.Clear();
    m().Show_BannerAd(0);
    StepSeconds(1);
    EXPECT_TRUE(log.Contains("Already bannerShowing [0]"));
    EXPECT_FALSE(log.Contains("failed to load"));
}

TEST(BannerSize, EveryNamedSizeResolvesToItsSdkSize) {
    using S = AdmobManager::BannerAdSize;
    const std::pair<S, ads::AdSize> cases[] = {
        {S::Banner, ads::AdSize::Banner()},
        {S::MediumRectangle, ads::AdSize::MediumRectangle()},
        {S::IABBanner, ads::AdSize::IABBanner()},
        {S::Leaderboard, ads::AdSize::Leaderboard()},
        {S::adaptiveSize, ads::AdSize::CurrentOrientationAnchoredAdaptive(ads::AdSize::FullWidth)},
        {S::adaptiveCustomSize_500, ads::AdSize::CurrentOrientationAnchoredAdaptive(500)},
        {S::collapsible, ads::AdSize::Banner()},
    };
    for (auto& [size, expected] : cases) {
        AdmobManager::_bannerAd unit;
        unit.adSize = size;
        // _AdSize both returns the size and stores it in _adsize, so both are checked.
        EXPECT_EQ(unit._AdSize(), expected) << static_cast<int>(size);
        EXPECT_EQ(unit._adsize, expected);
    }
    AdmobManager::_bannerAd unknown;
    // A value outside the enum leaves the size already stored: with Leaderboard set beforehand, 9
    // gives Leaderboard back.
    unknown._adsize = ads::AdSize::Leaderboard();
    unknown.adSize = static_cast<S>(9);
    EXPECT_EQ(unknown._AdSize(), ads::AdSize::Leaderboard());
}

TEST_F(BannerTest, AHiddenBannerStaysHiddenAfterAFullScreenAdvert) {
    m().Show_BannerAd(0);
    m().Show_BannerAd(1);
    StepSeconds(1);
    // Hidden by its caller before the advert comes, so the restore after the close must bring back
    // banner 0 alone.
    m().Hide_BannerAd(1);
    m().ShowInterstitialAd(0);
    EXPECT_FALSE(BannerVisible(0));
    AdDisplay::WatchToReward();
    Settle();
    EXPECT_TRUE(BannerVisible(0));
    EXPECT_FALSE(BannerVisible(1));
}

class TopBannersOnly : public AdmobTest {
  protected:
    void SetUp() override {
        AdmobTest::SetUp();
        // Must be set before Boot, which runs it on the manager ahead of the first frame.
        configure = [](AdmobManager& m) {
            m.Advanced.HideAllBannersWhenFullScreenAdShown = false;
            m.Advanced.OnlyHideTopBannersWhenAppOpenShown = true;
        };
        Boot();
        StartAndPreload();
        for (int i = 0; i < 3; ++i) facade().ShowBannerAd_Admob(i);
        StepSeconds(1);
    }
};

TEST_F(TopBannersOnly, AnInterstitialLeavesEveryBannerUp) {
    m().ShowInterstitialAd(0);
    ASSERT_TRUE(Shows(ads::AdFormat::Interstitial));
    EXPECT_TRUE(BannerVisible(0) && BannerVisible(1) && BannerVisible(2));
}

TEST_F(TopBannersOnly, AnAppOpenAdvertHidesTheTopBannersAndRestoresThemWhenItCloses) {
    // Losing the focus and getting it back is what brings up the app-open advert, as when a player
    // returns to the app.
    World::Get().SetFocused(false);
    World::Get().SetFocused(true);
    Settle();
    ASSERT_TRUE(Shows(ads::AdFormat::AppOpen));
    EXPECT_FALSE(BannerVisible(0));
    EXPECT_FALSE(BannerVisible(1));
    // Unit 2 sits in the centre, so the option for top banners leaves it up.
    EXPECT_TRUE(BannerVisible(2));
    AdDisplay::CloseEarly();
    Settle();
    EXPECT_TRUE(BannerVisible(0) && BannerVisible(1) && BannerVisible(2));
}

}  // namespace
}  // namespace admob_test
