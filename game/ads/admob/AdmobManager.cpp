// The manager's start: unit arrays and ids, the wait for remote ids, the low-memory guard,
// the SDK start and the preloading sequence.
#include "game/ads/admob/AdmobManager.h"

#include <string>

#include "game/ads/AdsController.h"
#include "game/ads/admob/AdUnitIds.h"
#include "game/services/DebugStatus.h"
#include "game/services/FirebaseRemoteConfigHandler.h"

namespace trundlo {

using engine::Log;

bool AdmobManager::DictUpdated = false;

namespace {

// One id per unit: the format's test id in test mode, else the unit's trimmed ANDROID id.
template <class Unit>
std::vector<std::string> ResolveIds(const std::vector<Unit>& units, bool testMode,
                                    const char* testId) {
    std::vector<std::string> ids;
    ids.reserve(units.size());
    for (const Unit& unit : units)
        ids.push_back(testMode ? std::string(testId) : TrimmedId(unit.ANDROID));
    return ids;
}

}  // namespace

void AdmobManager::OnActivated() {
    engine::Ref<AdmobManager> self(this);
    remoteUpdatedSubscription_ = FirebaseRemoteConfigHandler::RemoteConfigUpdated.Subscribe([self] {
        if (AdmobManager* m = self.get()) m->RemoteConfigUpdate();
    });
    remoteFailedSubscription_ =
        FirebaseRemoteConfigHandler::RemoteConfigureFailed.Subscribe([self] {
            if (AdmobManager* m = self.get()) m->InitiliazeStuff();
        });
}

void AdmobManager::OnDeactivated() {
    FirebaseRemoteConfigHandler::RemoteConfigUpdated.Unsubscribe(remoteUpdatedSubscription_);
    FirebaseRemoteConfigHandler::RemoteConfigureFailed.Unsubscribe(remoteFailedSubscription_);
}

void AdmobManager::OnRemoved() {
    ads::AppStateEventNotifier::Unsubscribe(appStateSubscription_);
    // The manager owns what it holds: nothing it loaded stays on screen or in memory after it.
    for (auto& view : _bannerViews)
        if (view) view->Destroy();
    for (auto& ad : _interstitialAd)
        if (ad) ad->Destroy();
    for (auto& ad : _rewardedAd)
        if (ad) ad->Destroy();
    for (auto& ad : _rewardedInterstitialAd)
        if (ad) ad->Destroy();
    if (_appOpenAd) _appOpenAd->Destroy();
}

void AdmobManager::Start() {
    StartFunctions();
}

void AdmobManager::StartFunctions() {
    ads::MobileAds::SetPauseAppOnBackground(true);
    ads::MobileAds::SetRaiseAdEventsOnMainThread(true);
    StartStuff();
    if (!_UseRemoteConfig || _TestMode) {
        InitiliazeStuff();
        return;
    }
    // The memory check, consent and SDK start wait for the outcome of the remote fetch.
    StartRemoteConfigAdUnits();
    DictUpdated = true;
    if (FirebaseRemoteConfigHandler* handler = _firebaseRemoteConfigHandler.get())
        handler->CheckInitilization();
}

void AdmobManager::StartStuff() {
    Start_Banner();
    Start_Interstitial();
    Start_Rewarded();
    Start_RewardedInterstitial();
    Start_AppOpen();
}

void AdmobManager::Start_Banner() {
    std::size_t n = _BannerAdUnit.size();
    _BannerAdId = ResolveIds(_BannerAdUnit, _TestMode, kTestBannerId);
    _bannerViews.assign(n, nullptr);
    _bannerLoaded.assign(n, false);
    _bannerShowing.assign(n, false);
    _bannerShowingForAllADs.assign(n, false);
}

void AdmobManager::Start_Interstitial() {
    InterstitialAdId = ResolveIds(_InterstitialAdUnit, _TestMode, kTestInterstitialId);
    _interstitialAd.assign(_InterstitialAdUnit.size(), nullptr);
    isLoadingInterstitialAd.assign(_InterstitialAdUnit.size(), false);
}

void AdmobManager::Start_Rewarded() {
    RewardedAdId = ResolveIds(_RewardedAdUnit, _TestMode, kTestRewardedId);
    _rewardedAd.assign(_RewardedAdUnit.size(), nullptr);
    isLoadingRewardedAd.assign(_RewardedAdUnit.size(), false);
}

void AdmobManager::Start_RewardedInterstitial() {
    RewardedInterstitialAdId =
        ResolveIds(_RewardedInterstitalAdUnit, _TestMode, kTestRewardedInterstitialId);
    _rewardedInterstitialAd.assign(_RewardedInterstitalAdUnit.size(), nullptr);
    isLoadingRewardedInterstitialAd.assign(_RewardedInterstitalAdUnit.size(), false);
}

void AdmobManager::Start_AppOpen() {
    engine::Ref<AdmobManager> self(this);
    appStateSubscription_ = ads::AppStateEventNotifier::Subscribe([self](ads::AppState state) {
        if (AdmobManager* m = self.get()) m->OnAppStateChanged(state);
    });
    _AppOpenAdId = _TestMode ? std::string(kTestAppOpenId) : TrimmedId(_AppOpenAdUnit.ANDROID);
    // Loaded before the memory check and the SDK start, so it is ready as early as can be.
    LoadAppOpenAd();
}

void AdmobManager::InitiliazeStuff() {
    // 1. the device's total memory, in MiB as the engine reports it
    deviceRam = static_cast<float>(engine::Device::Info::memoryMegabytes());
    // 2. the low-memory guard: silent, and final for the run
    if (StopShowingAdsOnLowEndDevices && deviceRam < static_cast<float>(minRamSize_GB) * 1024.0f) {
        lowRam = true;
        return;
    }
    // 3. consent, which always ends in the SDK start
    Start_UserConsent();
}

void AdmobManager::InitializeGoogleMobileAds() {
    engine::Ref<AdmobManager> self(this);
    ads::MobileAds::Initialize([self](std::optional<ads::InitializationStatus> status) {
        AdmobManager* m = self.get();
        if (!m) return;
        if (m->_UseMediation && status) {
            for (const auto& [name, adapter] : status->adapters)
                m->PrintStatus("Adapter: " + name +
                               (adapter.state == ads::AdapterState::NotReady ? " not ready."
                                                                             : " is initialized."));
        }
        m->PrintStatus(status ? "Google Mobile Ads initialization complete."
                              : "Google Mobile Ads initialization failed.");
        m->StartSequence("InitiliazeAdUnits", m->InitiliazeAdUnits());
    });
    if (_TestMode) return;
    ads::MobileAds::SetRequestConfiguration(
        {ads::TagForChildDirectedTreatment::False, ads::TagForUnderAgeOfConsent::False});
}

engine::Task AdmobManager::InitiliazeAdUnits() {
    // Real-time waits, so a paused game (time scale 0) still preloads.
    for (int i = 0; i < static_cast<int>(_InterstitialAdUnit.size()); ++i) {
        RequestAndLoadInterstitialAd(i);
        co_await engine::WaitReal{2};
    }
    for (int i = 0; i < static_cast<int>(_RewardedAdUnit.size()); ++i) {
        RequestAndLoadRewardedAd(i);
        co_await engine::WaitReal{2};
    }
    for (int i = 0; i < static_cast<int>(_RewardedInterstitalAdUnit.size()); ++i) {
        RequestAndLoadRewarded_InterstitalAd(i);
        co_await engine::WaitReal{2};
    }
}

void AdmobManager::PrintStatus(const std::string& text, bool) const {
    PrintDebugStatus("###ADMOB### " + text + " ###ADMOB###");
}

bool AdmobManager::UnitConfigured(const char* operation, const char* format, int index,
                                  std::size_t units) const {
    if (index >= 0 && static_cast<std::size_t>(index) < units) return true;
    Log::Warning(std::string("AdmobManager.") + operation + ": no " + format + " unit at index " +
                 std::to_string(index) + " (" + std::to_string(units) +
                 " configured); nothing done");
    return false;
}

void AdmobManager::LogExtraLoadError(const ads::AdError& error) const {
    if (!_ExtraErrorLogs) return;
    // Straight to the log, whatever the debug switch says.
    Log::Info("Load error string: " + error.ToString());
    Log::Info("Response info: " + error.ResponseInfo());
}

}  // namespace trundlo
