#include "game/ads/admob/AdmobManager.h"

namespace trundlo {

bool AdmobManager::DictUpdated = false;

void AdmobManager::OnEnable() {}
void AdmobManager::Start() {}
void AdmobManager::OnDisable() {}
void AdmobManager::OnDestroy() {}
ads::AdSize AdmobManager::_bannerAd::_AdSize() {
    return _adsize;
}
void AdmobManager::StartFunctions() {}
void AdmobManager::StartStuff() {}
void AdmobManager::Start_Banner() {}
void AdmobManager::Start_Interstitial() {}
void AdmobManager::Start_Rewarded() {}
void AdmobManager::Start_RewardedInterstitial() {}
void AdmobManager::Start_AppOpen() {}
void AdmobManager::StartRemoteConfigAdUnits() {}
void AdmobManager::RemoteConfigUpdate() {}
void AdmobManager::AssignRemoteConfigValues() {}
void AdmobManager::JsonDataUpdate() {}
void AdmobManager::UpdateJsonData() {}
void AdmobManager::InitiliazeStuff() {}
void AdmobManager::InitializeGoogleMobileAds() {}
engine::Task AdmobManager::InitiliazeAdUnits() {
    co_return;
}
void AdmobManager::Start_UserConsent() {}
void AdmobManager::InitializeGoogleMobileAdsConsent() {}
void AdmobManager::OpenPrivacyOptions() {}
void AdmobManager::ResetConsentInformation() {}
void AdmobManager::Show_BannerAd(int) {}
void AdmobManager::Hide_BannerAd(int) {}
void AdmobManager::Destroy_BannerAd(int) {}
void AdmobManager::LoadAndShow_BannerAd(int) {}
void AdmobManager::LoadAndShow_BannerAd_UPDATED(int) {}
void AdmobManager::HideActiveBanners() {}
void AdmobManager::HideActiveBannersForAppOpen() {}
void AdmobManager::ShowActiveBanners() {}
void AdmobManager::RequestAndLoadInterstitialAd(int) {}
void AdmobManager::ShowInterstitialAd(int) {}
void AdmobManager::DestroyInterstitialAd(int) {}
void AdmobManager::RequestAndLoadRewardedAd(int) {}
void AdmobManager::ShowRewardedAd(int, Callback, Callback) {}
void AdmobManager::DestroyRewardedlAd(int) {}
void AdmobManager::RequestAndLoadRewarded_InterstitalAd(int) {}
void AdmobManager::ShowRewardedInterstitalAd(int, Callback, Callback) {}
void AdmobManager::DestroyRewarded_InterstitalAd(int) {}
void AdmobManager::AppOPenFun() {}
void AdmobManager::LoadAppOpenAd() {}
void AdmobManager::ShowAppOpenAdIfAvailable() {}
void AdmobManager::DestroyAppOpenAd() {}
void AdmobManager::OnAppStateChanged(ads::AppState) {}
engine::Task AdmobManager::ShowAppOpenAtStart() {
    co_return;
}
void AdmobManager::PrintStatus(const std::string&, bool) const {}

}  // namespace trundlo
