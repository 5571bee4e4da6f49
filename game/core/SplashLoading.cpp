#include "game/core/SplashLoading.h"

#include "game/ads/AdKeys.h"
#include "game/ads/AdsController.h"
#include "game/ads/PlacementCheck.h"
#include "game/ads/RemoteHandlingAds.h"

namespace trundlo {

void SplashLoading::OnEnable() {
    Splash::OnEnable();
    StartCoroutine("DelyScen", DelyScen());
}

engine::Task SplashLoading::DelyScen() {
    co_await dely;
    if (remoteConfigure) remoteConfigure->SetActive(true);
    co_await dely;
    if (remoteHandlingAds) remoteHandlingAds->SetEnabled(true);
    co_await engine::WaitForSeconds{1};
    if (PlacementCheck(AdKeys::OPenApp) && AdsController::Instance)
        AdsController::Instance->showAppOpenFun();
}

}  // namespace trundlo
