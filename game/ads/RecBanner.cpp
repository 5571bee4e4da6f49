#include "game/ads/RecBanner.h"

#include "game/ads/AdKeys.h"
#include "game/ads/AdsController.h"
#include "game/ads/PlacementCheck.h"

namespace trundlo {

using namespace engine;

namespace {
constexpr int kRectangleBanner = 2;
}

void RecBanner::OnActivated() {
    StartSequence("RecBannerON", RecBannerON());
}

void RecBanner::OnDeactivated() {
    if (AdsController::Instance) AdsController::Instance->HideBannerAd_Admob(kRectangleBanner);
}

Task RecBanner::RecBannerON() {
    // Game time: a panel opened while the game is paused waits for it to run again.
    co_await WaitGame{dely};
    if (PlacementCheck(AdKeys::RectagleBannar) && AdsController::Instance)
        AdsController::Instance->ShowBannerAd_Admob(kRectangleBanner);
}

}  // namespace trundlo
