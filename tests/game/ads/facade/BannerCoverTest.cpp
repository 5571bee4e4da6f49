// Banners around full-screen adverts, and the remove-ads switch.
#include "tests/game/ads/facade/FacadeTest.h"

namespace facade_test {
namespace {

using namespace engine;

// Each test starts with adverts preloaded and banners 0 and 1 on screen. Unit 2 is left
// unrequested, so a test can try a banner that was not yet up.
class BannerCoverTest : public FacadeTest {
  protected:
    void SetUp() override {
        FacadeTest::SetUp();
        BootAndPreload();
        ads().ShowBannerAd_Admob(0);
        ads().ShowBannerAd_Admob(1);
        // The banner views need this second to load, as BannerVisible is false for a view that has
        // not loaded.
        StepSeconds(1);
    }
};

TEST_F(BannerCoverTest, BannersHideWhileAFullScreenAdvertIsUpAndComeBackAfter) {
    ASSERT_TRUE(BannerVisible(0));
    ASSERT_TRUE(BannerVisible(1));
    ads().ShowInterstitialAd_Admob();
    EXPECT_EQ(ShownFormat(), AdFormat::Interstitial);
    EXPECT_TRUE(CoverUp());
    EXPECT_FALSE(BannerVisible(0));
    EXPECT_FALSE(BannerVisible(1));

    ASSERT_TRUE(ads::AdDisplay::CloseEarly());
    // The advert's close is handled over the next frames, so the cover and the banners are checked
    // after two steps.
    Step(2);
    EXPECT_FALSE(CoverUp());
    EXPECT_TRUE(BannerVisible(0));
    EXPECT_TRUE(BannerVisible(1));
}

TEST_F(BannerCoverTest, AHiddenBannerStaysHiddenAfterTheAdvert) {
    // Closing the advert must bring back only the banners that were showing before it. Banner 1
    // was hidden by request and stays hidden.
    ads().HideBannerAd_Admob(1);
    ads().ShowInterstitialAd_Admob();
    ASSERT_TRUE(ads::AdDisplay::CloseEarly());
    Step(2);
    EXPECT_TRUE(BannerVisible(0));
    EXPECT_FALSE(BannerVisible(1));
}

TEST_F(BannerCoverTest, RemoveAdsHidesTheBannersAndRefusesBannersAndInterstitials) {
    ads().RemoveAds();
    EXPECT_EQ(Prefs::GetInt("AdsRemoved"), 1);
    EXPECT_FALSE(BannerVisible(0));
    EXPECT_FALSE(BannerVisible(1));

    // Banner 0 was hidden by the switch and banner 2 was never up, so both showing again and
    // showing for the first time are tried.
    ads().ShowBannerAd_Admob(0);
    ads().ShowBannerAd_Admob(2);
    ads().ShowInterstitialAd_Admob();
    ads().ShowInterstitialAd_Loading_Admob();
    ads().ShowInterstitialAd_All();
    // Four seconds outlast the three-second countdown, so an advert shown late by the loading
    // request would be caught too.
    StepSeconds(4);
    EXPECT_FALSE(BannerVisible(0));
    EXPECT_FALSE(BannerVisible(2));
    EXPECT_FALSE(ShownFormat());
    EXPECT_FALSE(PanelUp());
}

TEST_F(BannerCoverTest, LoadingInterstitialShowsAfterTheCountdownAndTheNextOneLoads) {
    ads().ShowInterstitialAd_Loading_Admob();
    EXPECT_TRUE(CoverUp());
    // The count takes 3 seconds, so at 3.1 it has just ended and the advert is up.
    StepSeconds(3.1);
    EXPECT_EQ(ShownFormat(), AdFormat::Interstitial);
    EXPECT_TRUE(CoverUp());  // now for the advert
    ASSERT_TRUE(ads::AdDisplay::CloseEarly());
    StepSeconds(1);
    EXPECT_FALSE(CoverUp());
    EXPECT_TRUE(BannerVisible(0));
    // Closing the advert starts the next load, which is complete within the second stepped above.
    EXPECT_TRUE(manager()._interstitialAd[0]);
}

TEST_F(BannerCoverTest, InterstitialAllShowsThroughThePriorityList) {
    ads().ShowInterstitialAd_All();
    EXPECT_EQ(ShownFormat(), AdFormat::Interstitial);
}

TEST_F(BannerCoverTest, AnEmptyPriorityListSelectsNoNetwork) {
    // With no entry to go through, the request ends with a debug line and no advert. DebugMode is
    // turned on for that line.
    ads().adPriority.clear();
    ads().DebugMode = true;
    ads().ShowInterstitialAd_All();
    EXPECT_FALSE(ShownFormat());
    EXPECT_TRUE(log.Contains("###AdsController### No Ad Network is available"));
}

}  // namespace
}  // namespace facade_test
