#include "content/ads/AdmobContent.h"

#include "game/ads/admob/AdmobManager.h"
#include "game/services/FirebaseRemoteConfigHandler.h"

namespace content {

using trundlo::AdmobManager;
using Size = AdmobManager::BannerAdSize;

namespace {

// The configured ids are the published test units too, so a build with test mode off still
// serves adverts until the game's own units are filled in (or come by remote configuration).
constexpr const char* kIosTestBanner = "ca-app-pub-3940256099942544/2934735716";
constexpr const char* kIosTestInterstitial = "ca-app-pub-3940256099942544/4411468910";
constexpr const char* kIosTestRewarded = "ca-app-pub-3940256099942544/1712485313";
constexpr const char* kIosTestRewardedInterstitial = "ca-app-pub-3940256099942544/6978759866";
constexpr const char* kIosTestAppOpen = "ca-app-pub-3940256099942544/5575463023";

}  // namespace

AdmobManager* BuildAdmobManager(engine::Node* parent) {
    auto* m = engine::Node::Create("AdmobManager", parent)->Add<AdmobManager>();
    m->_firebaseRemoteConfigHandler =
        engine::World::Get().FindFirst<trundlo::FirebaseRemoteConfigHandler>(true);

    m->_BannerAdUnit = {
        {AdmobManager::kTestBannerId, kIosTestBanner, ads::AdPosition::TopLeft, Size::Banner, {}},
        {AdmobManager::kTestBannerId, kIosTestBanner, ads::AdPosition::TopRight, Size::Banner, {}},
        {AdmobManager::kTestBannerId,
         kIosTestBanner,
         ads::AdPosition::Center,
         Size::MediumRectangle,
         {}},
    };
    m->_InterstitialAdUnit = {{AdmobManager::kTestInterstitialId, kIosTestInterstitial}};
    m->_RewardedAdUnit = {{AdmobManager::kTestRewardedId, kIosTestRewarded}};
    m->_RewardedInterstitalAdUnit = {
        {AdmobManager::kTestRewardedInterstitialId, kIosTestRewardedInterstitial}};
    m->_AppOpenAdUnit = {AdmobManager::kTestAppOpenId, kIosTestAppOpen};

    // Remote ids stay off: with them on, the remote-configuration handler waits for ids that
    // test mode never registers, and the placement switches would never arrive.
    m->_UseRemoteConfig = false;
    m->_UseMediation = false;
    m->_ExtraErrorLogs = false;
    m->StopShowingAdsOnLowEndDevices = true;
    m->minRamSize_GB = 1;
    m->Advanced.HideAllBannersWhenFullScreenAdShown = true;
    m->Advanced.OnlyHideTopBannersWhenAppOpenShown = false;
    m->CanShowAppOpen = true;
    m->CanShowAppOpenAtStartup = true;
    return m;
}

}  // namespace content
