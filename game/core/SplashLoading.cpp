/*
 * Starts the loading bar, then runs a timed sequence that switches services on beside it.
 * References left empty are skipped, but their waits still pass, so the later steps keep their
 * timing.
 */
#include "game/core/SplashLoading.h"

#include "game/ads/AdKeys.h"
#include "game/ads/AdsController.h"
#include "game/ads/PlacementCheck.h"
#include "game/ads/RemoteHandlingAds.h"

namespace trundlo {

void SplashLoading::OnActivated() {
    Splash::OnActivated();
    StartSequence("DelyScen", DelyScen());
}

engine::Task SplashLoading::DelyScen() {
    co_await dely;
    if (remoteConfigure) remoteConfigure->Activate(true);
    co_await dely;
    if (remoteHandlingAds) remoteHandlingAds->SetEnabled(true);
    co_await engine::WaitGame{1};
    if (PlacementCheck(AdKeys::OPenApp) && AdsController::Instance)
        AdsController::Instance->showAppOpenFun();
}

}  // namespace trundlo
