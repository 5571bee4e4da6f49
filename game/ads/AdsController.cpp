#include "game/ads/AdsController.h"

namespace trundlo {

engine::Ref<AdsController> AdsController::Instance;

void AdsController::ShowBannerAd_Admob(int) {}
void AdsController::HideBannerAd_Admob(int) {}
void AdsController::ShowInterstitialAd_Admob() {}
void AdsController::ShowInterstitialAd_Loading_Admob() {}
void AdsController::ShowRewardedAd_Admob(Callback, Callback) {}
void AdsController::ShowRewardedAd_Loading_Admob(Callback) {}
void AdsController::showAppOpenFun() {}

}  // namespace trundlo
