// The manager's start: id resolution, the low-memory guard, the SDK start and preloading,
// and its debug log.
#include "platform/ads_sdk/Consent.h"
#include "platform/ads_sdk/MobileAds.h"
#include "tests/game/ads/admob/AdmobTest.h"

namespace admob_test {
namespace {

using namespace engine;
using trundlo::AdmobManager;

class StartTest : public AdmobTest {};

TEST_F(StartTest, TestModeGivesEveryUnitItsFormatsTestIdAndSkipsTheRemotePath) {
    // Remote configuration is switched on so that DictUpdated staying false shows test mode taking
    // precedence over it, not merely the path being off.
    configure = [](AdmobManager& m) { m._UseRemoteConfig = true; };
    Boot();
    EXPECT_EQ(m()._BannerAdId, std::vector<std::string>(3, AdmobManager::kTestBannerId));
    EXPECT_EQ(m().InterstitialAdId[0], AdmobManager::kTestInterstitialId);
    EXPECT_EQ(m().RewardedAdId[0], AdmobManager::kTestRewardedId);
    EXPECT_EQ(m().RewardedInterstitialAdId[0], AdmobManager::kTestRewardedInterstitialId);
    EXPECT_EQ(m()._AppOpenAdId, AdmobManager::kTestAppOpenId);
    EXPECT_FALSE(AdmobManager::DictUpdated);
    EXPECT_TRUE(ads::MobileAds::pauseAppOnBackground());
    EXPECT_TRUE(ads::MobileAds::raiseAdEventsOnMainThread());

    StartAndPreload();
    EXPECT_TRUE(ads::MobileAds::IsInitialized());
    // In test mode no request configuration is handed to the SDK at all. The next test covers the
    // case where one is.
    EXPECT_FALSE(ads::MobileAds::requestConfiguration().has_value());
}

TEST_F(StartTest, OutsideTestModeTheTrimmedConfiguredIdsAreUsedAndTheRequestConfigurationIsSet) {
    // Set before Boot, because the ids are resolved during the boot and are already checked before
    // any preloading.
    testMode = false;
    Boot();
    EXPECT_EQ(m()._BannerAdId[0], "banner-left");
    EXPECT_EQ(m().InterstitialAdId[0], "interstitial-0");
    EXPECT_EQ(m()._AppOpenAdId, "app-open");

    StartAndPreload();
    auto config = ads::MobileAds::requestConfiguration();
    ASSERT_TRUE(config.has_value());
    // Both tags must be set explicitly to False. An absent configuration would fail the assertion
    // above instead.
    EXPECT_EQ(config->tagForChildDirectedTreatment, ads::TagForChildDirectedTreatment::False);
    EXPECT_EQ(config->tagForUnderAgeOfConsent, ads::TagForUnderAgeOfConsent::False);
    // The loaded advert carries the configured id, so the resolved value is the one that reaches
    // the load request.
    EXPECT_EQ(m()._interstitialAd[0]->adUnitId(), "interstitial-0");
}

// One device for the guard: its pinned memory in megabytes, whether the manager is told to stop on
// low-end devices, and whether the guard is expected to trip.
struct MemoryCase {
    int deviceMb;
    bool stopOnLowEnd;
    bool tripped;
};

class LowMemoryGuard : public StartTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(LowMemoryGuard, TripsBelowTheThresholdAndThenRefusesEverything) {
    // The memory is pinned before Boot because the manager has already taken its reading when Boot
    // returns.
    Device::Info::PinMemoryMegabytes(GetParam().deviceMb);
    configure = [](AdmobManager& m) { m.StopShowingAdsOnLowEndDevices = GetParam().stopOnLowEnd; };
    Boot();
    EXPECT_EQ(m().deviceRam, static_cast<float>(GetParam().deviceMb));
    EXPECT_EQ(m().lowRam, GetParam().tripped);
    StartAndPreload();
    // A tripped guard stops the start before consent is even requested, so neither a consent
    // update nor an SDK start is counted. Otherwise the SDK is started exactly once.
    EXPECT_EQ(ads::ConsentInformation::updateCount() > 0, !GetParam().tripped);
    EXPECT_EQ(ads::MobileAds::InitializeCallCount(), GetParam().tripped ? 0 : 1);
    if (!GetParam().tripped) return;

    // The log is cleared so that the count below covers just these three calls. Together they
    // leave two guard lines, create neither an interstitial nor a banner view, and do not run the
    // failure callback of the rewarded request.
    log.Clear();
    bool failed = false;
    m().ShowRewardedAd(0, nullptr, [&] { failed = true; });
    m().RequestAndLoadInterstitialAd(0);
    m().Show_BannerAd(0);
    EXPECT_FALSE(failed);
    EXPECT_EQ(log.Count("LowRAM so returning without destroy banner"), 2);
    EXPECT_FALSE(m()._interstitialAd[0]);
    EXPECT_FALSE(m()._bannerViews[0]);
}

// The limit is strict: 1023 MB trips the guard and 1024 MB does not. With the setting off, even
// 512 MB passes.
INSTANTIATE_TEST_SUITE_P(Threshold, LowMemoryGuard,
                         ::testing::Values(MemoryCase{1024, true, false},
                                           MemoryCase{1023, true, true},
                                           MemoryCase{512, false, false}));

TEST_F(StartTest, PreloadsEachFullScreenUnitTwoRealSecondsApartEvenWithTheGamePaused) {
    // Without a rewarded interstitial unit the preload has two adverts to fetch, the interstitial
    // and then the rewarded one.
    configure = [](AdmobManager& m) { m._RewardedInterstitalAdUnit.clear(); };
    Boot();
    Time::SetGameSpeed(0);
    const double gameTime = Time::GameTime();
    // A tenth of a second is shorter than one 0.2 s consent step, so no load can have begun yet.
    StepSeconds(0.1);
    ASSERT_FALSE(m().isLoadingInterstitialAd[0]);
    // Consent (0.2 s each step) and the SDK start (0.5 s) come first.
    StepSeconds(1.2);
    EXPECT_TRUE(log.Contains("Google Mobile Ads initialization complete."));
    EXPECT_TRUE(m().isLoadingInterstitialAd[0]);
    EXPECT_FALSE(m().isLoadingRewardedAd[0]);
    // At 1.3 s in total just the interstitial is loading. Two more seconds, 3.3 s in total, pass
    // the gap and the rewarded load has begun.
    StepSeconds(2);
    EXPECT_TRUE(m().isLoadingRewardedAd[0]);
    StepSeconds(3);
    EXPECT_TRUE(m()._interstitialAd[0]);
    EXPECT_TRUE(m()._rewardedAd[0]);
    EXPECT_TRUE(m()._rewardedInterstitialAd.empty());
    // Game time has not moved, so none of the waits above can have depended on it.
    EXPECT_EQ(Time::GameTime(), gameTime);
}

TEST_F(StartTest, NoInitialisationStatusIsLoggedAndPreloadingStillStarts) {
    // The SDK start completes without a status object. The manager logs this as a failure but must
    // still go on to preload.
    ads::SimulatedAdNetwork::Init().status = false;
    Boot();
    StartAndPreload();
    EXPECT_TRUE(log.Contains("###ADMOB### Google Mobile Ads initialization failed. ###ADMOB###"));
    EXPECT_TRUE(m()._interstitialAd[0]);
}

TEST_F(StartTest, MediationLogsEveryAdapterInOrder) {
    // One adapter in each state, because the state picks the wording of the line: Ready gives "is
    // initialized" and NotReady gives "not ready".
    ads::SimulatedAdNetwork::Init().adapters = {{"First", ads::AdapterState::Ready},
                                                {"Second", ads::AdapterState::NotReady}};
    configure = [](AdmobManager& m) { m._UseMediation = true; };
    Boot();
    StartAndPreload();
    EXPECT_TRUE(log.Contains("###ADMOB### Adapter: First is initialized. ###ADMOB###"));
    EXPECT_TRUE(log.Contains("###ADMOB### Adapter: Second not ready. ###ADMOB###"));
}

TEST_F(StartTest, DebugLinesAreWrittenOnlyWhileTheFacadeHasDebugModeOn) {
    Boot();
    facade().DebugMode = false;
    // Cleared after the switch goes off, so lines written during Boot do not count against the
    // check below.
    log.Clear();
    StartAndPreload();
    EXPECT_FALSE(log.Contains("###ADMOB###"));
    // Turning the switch back on takes effect for the next line, so it is read at each write and
    // not kept from the start.
    facade().DebugMode = true;
    m().PrintStatus("hello", true);
    EXPECT_TRUE(log.Contains("###ADMOB### hello ###ADMOB###"));
}

TEST_F(StartTest, WithoutTheFacadeNothingIsLoggedAndAdsStillLoad) {
    // The manager has to cope with no facade to ask about debug mode: it stays silent and loads
    // its adverts all the same.
    withFacade = false;
    Boot();
    StartAndPreload();
    EXPECT_FALSE(log.Contains("###ADMOB###"));
    EXPECT_TRUE(m()._interstitialAd[0]);
}

}  // namespace
}  // namespace admob_test
