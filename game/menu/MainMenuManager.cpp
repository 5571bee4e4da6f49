// Start-up of the menu, the steps every handler shares, and the advert placements.
#include "game/menu/MainMenuManager.h"

#include "game/ads/AdKeys.h"
#include "game/ads/AdsController.h"
#include "game/ads/PlacementCheck.h"
#include "game/ads/RemoteHandlingAds.h"
#include "game/services/FirebaseAnalyticsHandler.h"

namespace trundlo {

using namespace engine;

// Static, so it outlasts this menu object: the opening timeline plays for the first menu of a run,
// and later ones show their panels at once.
bool MainMenuManager::Isprofile = false;

// An index outside the list gives an empty Ref, so callers must test the result before using it.
Ref<Node> At(const std::vector<Ref<Node>>& objects, int index) {
    if (index < 0 || index >= static_cast<int>(objects.size())) return {};
    return objects[static_cast<std::size_t>(index)];
}

void MainMenuManager::OnActivated() {
    if (!spawnedEnvironment)
        Copy(environment, Vector3{0.06f, -0.08f, 0.04f}, Quaternion::Identity());
    SetShown(garageData, true);
}

void MainMenuManager::Start() {
    if (!dataManager) dataManager = &_Scripts::DataManager::Instance();
    if (Time::gameSpeed() == 0) Time::SetGameSpeed(1);
    CoinTxt(coinTxt.get());
    LevelUnlock();
    FirstPanelOpen();
    startfun();
    ShowBanner();
    ChangeBus(0);
}

// Looks the manager up on first use, so handlers that run before Start get it too.
_Scripts::DataManager& MainMenuManager::Data() {
    if (!dataManager) dataManager = &_Scripts::DataManager::Instance();
    return *dataManager;
}

void MainMenuManager::FirstPanelOpen() {
    if (Isprofile) {
        SetShown(canvas, true);
        SetShown(camera, true);
        SetShown(mainMenuPanel, true);
        return;
    }
    skip = StartSequence("TimeLineActive", TimeLineActive());
    Isprofile = true;
}

void MainMenuManager::ShowBanner() {
    if (PlacementCheck(AdKeys::LeftBanner) && AdsController::Instance)
        AdsController::Instance->ShowBannerAd_Admob(0);
    if (PlacementCheck(AdKeys::RightBanner) && AdsController::Instance)
        AdsController::Instance->ShowBannerAd_Admob(1);
}

// An index outside the list leaves the current clip as it is.
void MainMenuManager::Audioclip(int index) {
    if (!AudioSource || index < 0 || index >= static_cast<int>(audioClips.size())) return;
    AudioSource->clip = audioClips[static_cast<std::size_t>(index)];
    AudioSource->Play();
}

void MainMenuManager::FireBaseEvent(const std::string& eventName) {
    if (FirebaseAnalyticsHandler::Instance)
        FirebaseAnalyticsHandler::Instance->LogFirebaseEvent(eventName);
}

void MainMenuManager::NOtShowAd() {
    Is_rewardedadsfaild = false;
    if (RemoteHandlingAds::instance) RemoteHandlingAds::instance->AdNotShow();
}

void MainMenuManager::CoinTxt(Text* cointxt) {
    if (cointxt) cointxt->text = std::to_string(Data().Coins());
}

// True means the placement is on, not that an advert was shown: it is also returned when there is
// no AdsController.
bool MainMenuManager::InterstitialAd(std::string_view key) {
    if (!PlacementCheck(key)) return false;
    if (AdsController::Instance) AdsController::Instance->ShowInterstitialAd_Admob();
    return true;
}

void MainMenuManager::InterstitialLoadingAd(std::string_view key) {
    if (PlacementCheck(key) && AdsController::Instance)
        AdsController::Instance->ShowInterstitialAd_Loading_Admob();
}

// Wraps a step for a callback that may come after the menu is gone. It keeps a Ref instead of a
// bare this and looks it up when called, so the step is then dropped.
std::function<void()> MainMenuManager::Later(std::function<void(MainMenuManager&)> step) {
    Ref<MainMenuManager> self(this);
    return [self, step = std::move(step)] {
        if (MainMenuManager* menu = self.get()) step(*menu);
    };
}

// A placement that is off is reported through NOtShowAd here, so callers only have to skip the
// null. Null also comes back when the placement is on but no controller exists, and then NOtShowAd
// is not called.
AdsController* MainMenuManager::RewardedPlacement(std::string_view key) {
    if (PlacementCheck(key)) return AdsController::Instance.get();
    NOtShowAd();
    return nullptr;
}

// Both outcomes go through Later: the reward step on one callback, NOtShowAd on the other.
void MainMenuManager::RewardedAd(std::string_view key,
                                 std::function<void(MainMenuManager&)> reward) {
    if (AdsController* ads = RewardedPlacement(key))
        ads->ShowRewardedAd_Admob(Later(std::move(reward)),
                                  Later([](MainMenuManager& m) { m.NOtShowAd(); }));
}

// Unlike RewardedAd, this passes only the reward step, so NOtShowAd runs here just for a placement
// that is off.
void MainMenuManager::RewardedLoadingAd(std::string_view key,
                                        std::function<void(MainMenuManager&)> reward) {
    if (AdsController* ads = RewardedPlacement(key))
        ads->ShowRewardedAd_Loading_Admob(Later(std::move(reward)));
}

}  // namespace trundlo
