// Ad-unit ids through remote configuration: the in-app defaults, the server's ids replacing
// the configured ones before the first preload, and a failed fetch.
#include "game/services/FirebaseRemoteConfigHandler.h"
#include "platform/ads_sdk/MobileAds.h"
#include "platform/app_services/RemoteConfig.h"
#include "tests/game/ads/admob/AdmobTest.h"

namespace admob_test {
namespace {

using namespace engine;
using trundlo::AdmobManager;
using trundlo::FirebaseRemoteConfigHandler;

// The fixture turns on remote configuration and gives the manager a handler on its own node, so
// each test only chooses what the server returns.
class RemoteIdsTest : public AdmobTest {
  protected:
    void SetUp() override {
        AdmobTest::SetUp();
        // Test mode has to be off, because in test mode the manager skips the remote path even
        // with _UseRemoteConfig set.
        testMode = false;
        configure = [](AdmobManager& m) {
            m._UseRemoteConfig = true;
            auto* handler = Node::Create("RemoteConfig")->Add<FirebaseRemoteConfigHandler>();
            m._firebaseRemoteConfigHandler = handler;
        };
    }
    FirebaseRemoteConfigHandler& handler() const { return *m()._firebaseRemoteConfigHandler; }
};

TEST_F(RemoteIdsTest, TheDefaultsHoldEveryUnitsTrimmedIdsForBothPlatforms) {
    Boot();
    EXPECT_TRUE(AdmobManager::DictUpdated);
    auto& dict = handler().dict;
    EXPECT_EQ(dict.at("Admob_Banner_0_ANDROID").Text(), "banner-left");
    EXPECT_EQ(dict.at("Admob_Banner_0_IOS").Text(), "ios-left");
    EXPECT_EQ(dict.at("Admob_Banner_2_ANDROID").Text(), "banner-rect");
    EXPECT_EQ(dict.at("Admob_Interstitial_0_ANDROID").Text(), "interstitial-0");
    EXPECT_EQ(dict.at("Admob_Rewarded_0_IOS").Text(), "ios-rewarded-0");
    EXPECT_EQ(dict.at("Admob_RewardedInterstital_0_ANDROID").Text(), "rewarded-interstitial-0");
    EXPECT_EQ(dict.at("Admob_AppOpen_ANDROID").Text(), "app-open");
    EXPECT_EQ(dict.at("Admob_AppOpen_IOS").Text(), "ios-app-open");
    // Three banners, one interstitial, one rewarded, one rewarded interstitial and the app-open
    // advert make 7 units. Each has an Android and an iOS key, which gives 14 entries.
    EXPECT_EQ(dict.size(), 2u * 7);

    m().JsonDataUpdate();
    // The sizes must match first, or the loop could pass with entries left out. Inside it, at()
    // throws for a key that dict lacks.
    ASSERT_EQ(m().tempdict.size(), dict.size());
    for (auto& [key, id] : m().tempdict) EXPECT_EQ(dict.at(key).Text(), id) << key;
}

TEST_F(RemoteIdsTest, ServerIdsReplaceTheConfiguredOnesBeforeTheFirstPreload) {
    // The value has to be on the server before Boot, so that the fetch made during the start finds
    // it.
    ASSERT_TRUE(app_services::RemoteConfig::SetServerValue("Admob_Interstitial_0_ANDROID",
                                                           "server-interstitial"));
    Boot();
    // Nothing starts until the fetch is in.
    EXPECT_EQ(ads::MobileAds::InitializeCallCount(), 0);
    StepSeconds(4);
    EXPECT_TRUE(log.Contains("Remote Config AssignRemoteConfigValues assigned"));
    // The server's id lands both in the resolved list and in the unit's own ANDROID field. The
    // rewarded unit has no server value and keeps its configured id.
    EXPECT_EQ(m().InterstitialAdId[0], "server-interstitial");
    EXPECT_EQ(m()._InterstitialAdUnit[0].ANDROID, "server-interstitial");
    EXPECT_EQ(m().RewardedAdId[0], "rewarded-0");
    StartAndPreload();
    ASSERT_TRUE(m()._interstitialAd[0]);
    EXPECT_EQ(m()._interstitialAd[0]->adUnitId(), "server-interstitial");
}

TEST_F(RemoteIdsTest, AFailedFetchGoesOnWithTheConfiguredIds) {
    app_services::RemoteConfig::SetForcedFailure(true);
    Boot();
    StepSeconds(4);
    StartAndPreload();
    // A failed fetch must not hold up the start: the SDK still comes up and the interstitial loads
    // with its configured id.
    EXPECT_TRUE(ads::MobileAds::IsInitialized());
    ASSERT_TRUE(m()._interstitialAd[0]);
    EXPECT_EQ(m()._interstitialAd[0]->adUnitId(), "interstitial-0");
}

}  // namespace
}  // namespace admob_test
