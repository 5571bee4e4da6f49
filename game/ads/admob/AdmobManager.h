#pragma once
// The one component that talks to the ads SDK: unit configuration and id resolution, the
// SDK start behind the low-memory guard and the consent step, preloading, and per format
// load, show, hide and destroy for the facade. Its code is spread over one file per format:
// AdmobManager.cpp (core), AdmobBanners.cpp, AdmobFullScreen.cpp, AdmobAppOpen.cpp,
// AdmobConsent.cpp, AdmobRemoteIds.cpp.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk/AdTypes.h"
#include "platform/ads_sdk/AppStateNotifier.h"
#include "platform/ads_sdk/BannerView.h"
#include "platform/ads_sdk/FullScreenAds.h"
#include "platform/ads_sdk/MobileAds.h"
#include "platform/engine/Engine.h"

namespace trundlo {

class FirebaseRemoteConfigHandler;

class AdmobManager : public engine::Component {
  public:
    using Callback = std::function<void()>;

    enum class BannerAdSize {
        Banner = 0,
        MediumRectangle = 1,
        IABBanner = 2,
        Leaderboard = 3,
        adaptiveSize = 4,
        adaptiveCustomSize_500 = 5,
        collapsible = 6,
    };

    // Unit records, set in the scene. Only the ANDROID id loads adverts; the IOS id takes
    // part in the remote-configuration defaults.
    struct _bannerAd {
        std::string ANDROID;
        std::string IOS;
        ads::AdPosition _AdPosition = ads::AdPosition::Top;
        BannerAdSize adSize = BannerAdSize::Banner;
        ads::AdSize _adsize;
        // Resolves adSize into the SDK size, keeps it in _adsize and returns it.
        ads::AdSize _AdSize();
    };
    struct _InterstitialAd {
        std::string ANDROID;
        std::string IOS;
    };
    struct _RewardedAd {
        std::string ANDROID;
        std::string IOS;
    };
    struct _RewardedInterstitalAd {
        std::string ANDROID;
        std::string IOS;
    };
    struct _appOpen {
        std::string ANDROID;
        std::string IOS;
    };
    struct advanced {
        bool HideAllBannersWhenFullScreenAdShown = true;
        bool OnlyHideTopBannersWhenAppOpenShown = false;
    };

    // --- fields, in their declared order -------------------------------------------------
    engine::Ref<FirebaseRemoteConfigHandler> _firebaseRemoteConfigHandler;
    // Set right after the manager has filled the remote-configuration defaults with its unit ids.
    static bool DictUpdated;
    // Raised just before any full-screen advert is shown, and when one closes or fails to show.
    engine::Event<> FullScreenAd_Shown;
    engine::Event<> FullScreenAd_Closed;
    bool _UseMediation = false;
    bool _ExtraErrorLogs = false;
    // Take the ad-unit ids from remote configuration.
    bool _UseRemoteConfig = false;
    bool _TestMode = true;
    bool StopShowingAdsOnLowEndDevices = false;
    int32_t minRamSize_GB = 1;
    float deviceRam = 0;  // MiB, as last measured
    bool lowRam = false;
    std::map<std::string, std::string> tempdict;

    std::vector<std::shared_ptr<ads::BannerView>> _bannerViews;
    advanced Advanced;
    std::vector<bool> _bannerLoaded;
    std::vector<bool> _bannerShowing;
    std::vector<bool> _bannerShowingForAllADs;
    std::vector<std::string> _BannerAdId;
    std::vector<_bannerAd> _BannerAdUnit;

    std::vector<std::shared_ptr<ads::InterstitialAd>> _interstitialAd;
    std::vector<std::string> InterstitialAdId;
    std::vector<bool> isLoadingInterstitialAd;
    std::vector<_InterstitialAd> _InterstitialAdUnit;

    std::vector<std::shared_ptr<ads::RewardedAd>> _rewardedAd;
    std::vector<std::string> RewardedAdId;
    std::vector<bool> isLoadingRewardedAd;
    std::vector<_RewardedAd> _RewardedAdUnit;

    std::vector<std::shared_ptr<ads::RewardedInterstitialAd>> _rewardedInterstitialAd;
    std::vector<std::string> RewardedInterstitialAdId;
    std::vector<bool> isLoadingRewardedInterstitialAd;
    std::vector<_RewardedInterstitalAd> _RewardedInterstitalAdUnit;

    std::chrono::seconds TIMEOUT = std::chrono::hours(4);
    engine::WallClock::TimePoint _expireTime = engine::WallClock::TimePoint::min();
    std::shared_ptr<ads::AppOpenAd> _appOpenAd;
    std::string _AppOpenAdId;
    bool isShowingAppopen = false;
    bool isLoadingAppopenAd = false;
    bool CanShowAppOpen = true;
    bool CanShowAppOpenAtStartup = true;
    _appOpen _AppOpenAdUnit;

    // --- the published test unit ids ------------------------------------------------------
    static constexpr const char* kTestBannerId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* kTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* kTestRewardedId = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* kTestRewardedInterstitialId =
        "ca-app-pub-3940256099942544/5354046379";
    static constexpr const char* kTestAppOpenId = "ca-app-pub-3940256099942544/9257395921";

    // --- engine hooks ---------------------------------------------------------------------
    void OnActivated() override;
    void Start() override;
    void OnDeactivated() override;
    void OnRemoved() override;
    std::string TypeName() const override { return "AdmobManager"; }

    // --- start, id resolution, remote ids, SDK start --------------------------------------
    void StartFunctions();
    void StartStuff();
    void Start_Banner();
    void Start_Interstitial();
    void Start_Rewarded();
    void Start_RewardedInterstitial();
    void Start_AppOpen();
    void StartRemoteConfigAdUnits();
    void RemoteConfigUpdate();
    void AssignRemoteConfigValues();
    void JsonDataUpdate();
    void UpdateJsonData();
    void InitiliazeStuff();
    void InitializeGoogleMobileAds();
    engine::Task InitiliazeAdUnits();

    // --- consent --------------------------------------------------------------------------
    void Start_UserConsent();
    void InitializeGoogleMobileAdsConsent();
    void GatherConsent(std::function<void(std::string)> onComplete);
    void OpenPrivacyOptions();
    void ResetConsentInformation();

    // --- banners --------------------------------------------------------------------------
    void Show_BannerAd(int index);
    void Hide_BannerAd(int index);
    void Destroy_BannerAd(int index);
    void LoadAndShow_BannerAd(int index);
    void LoadAndShow_BannerAd_UPDATED(int index);
    void HideActiveBanners();
    void HideActiveBannersForAppOpen();
    void ShowActiveBanners();

    // --- interstitial, rewarded, rewarded interstitial ------------------------------------
    void RequestAndLoadInterstitialAd(int index);
    void ShowInterstitialAd(int index);
    void DestroyInterstitialAd(int index);
    void RequestAndLoadRewardedAd(int index);
    void ShowRewardedAd(int index, Callback _reward, Callback _failed);
    void DestroyRewardedlAd(int index);
    void RequestAndLoadRewarded_InterstitalAd(int index);
    void ShowRewardedInterstitalAd(int index, Callback _reward, Callback _failed);
    void DestroyRewarded_InterstitalAd(int index);

    // --- app open -------------------------------------------------------------------------
    void AppOPenFun();
    void LoadAppOpenAd();
    void ShowAppOpenAdIfAvailable();
    void DestroyAppOpenAd();
    void OnAppStateChanged(ads::AppState state);
    engine::Task ShowAppOpenAtStart();

    // Writes "###ADMOB### text ###ADMOB###" while the facade exists with DebugMode on.
    void PrintStatus(const std::string& text, bool errorLog = false) const;

    // The analytics event "ad_impression" of a paid impression, sent straight to the SDK.
    void SendPaidEvent(const std::optional<ads::AdValue>& value, const std::string& adFormat,
                       const std::string& adUnitName) const;
    // The two extra lines of a failed load, while _ExtraErrorLogs is on.
    void LogExtraLoadError(const ads::AdError& error) const;

  private:
    // Logs one line and returns false when `index` names no configured unit of the format.
    bool UnitConfigured(const char* operation, const char* format, int index,
                        std::size_t units) const;
    void CreateBannerView(int index);
    std::size_t BannerSlots() const;
    void SubscribeToAppOpenEvents(ads::AppOpenAd& ad);
    // Hides the showing banners that `which` picks and remembers them for ShowActiveBanners.
    void SuspendBanners(const std::function<bool(std::size_t unit)>& which);

    int remoteUpdatedSubscription_ = 0;
    int remoteFailedSubscription_ = 0;
    int appStateSubscription_ = 0;
};

}  // namespace trundlo
