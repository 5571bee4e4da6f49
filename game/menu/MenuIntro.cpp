// The intro of the first menu visit: a timeline, a skip button after 5 seconds that costs a
// rewarded advert, then the profile flow.
#include "game/ads/AdKeys.h"
#include "game/ads/AdsController.h"
#include "game/ads/PlacementCheck.h"
#include "game/menu/MainMenuManager.h"

namespace trundlo {

using namespace engine;

Task MainMenuManager::TimeLineActive() {
    SetShown(canvas, false);
    SetShown(camera, false);
    SetShown(timeline, true);
    Schedule("SkipBtn", 5, [this] { SkipBtn(); });
    co_await WaitGame{timelinetime};
    AfterTimeline();
}

// Both ways out of the intro meet here: the end of the wait in TimeLineActive and the rewarded
// skip. It undoes what TimeLineActive set up and opens the profile flow.
void MainMenuManager::AfterTimeline() {
    if (!timeline) return;
    StopSequence(skip);
    SetShown(skipbnt, false);
    SetShown(canvas, true);
    SetShown(timeline, false);
    SetShown(camera, true);
    SetShown(profilepanel, true);
}

void MainMenuManager::SkipBtn() {
    SetShown(skipbnt, true);
}

void MainMenuManager::Skipbtnfun() {
    // The intro is not ended by the press itself but by the callback given to the rewarded advert.
    RewardedAd(AdKeys::MMSkipBtn, [](MainMenuManager& m) { m.AfterTimeline(); });
    Is_showrewarded = true;
}

void MainMenuManager::CanNotshowRewarded() {
    if (Is_showrewarded) {
        // The flag is tested first, so once it is set the placement is no longer asked on this
        // path.
        if (!Is_rewardedadsfaild && PlacementCheck(AdKeys::AfterCutScene)) {
            if (AdsController::Instance) AdsController::Instance->ShowInterstitialAd_Admob();
            // The flags change whenever the placement allows an advert, even if there is no
            // AdsController to show it.
            Is_showrewarded = false;
            Is_rewardedadsfaild = true;
        }
        return;
    }
    if (PlacementCheck(AdKeys::AfterCutScene)) {
        if (AdsController::Instance) AdsController::Instance->ShowInterstitialAd_Admob();
        Is_showrewarded = true;
    }
}

}  // namespace trundlo
