/*
 * Forwards advert and analytics requests to singletons that may be absent: each show, notice and
 * log call looks up its instance and does nothing when there is none. Callers reach these methods
 * through Current, so one Install call redirects them all.
 */
#include "game/gameplay/GameplayAdverts.h"

#include "game/ads/AdsController.h"
#include "game/ads/PlacementCheck.h"
#include "game/ads/RemoteHandlingAds.h"
#include "game/services/FirebaseAnalyticsHandler.h"

namespace trundlo {

namespace {
// Not owned here, so an installed object must stay alive until another Install call replaces it.
GameplayAdverts* installed = nullptr;
}

bool GameplayAdverts::PlacementPasses(std::string_view key) {
    return PlacementCheck(key);
}

void GameplayAdverts::ShowBanner(int index) {
    if (auto* ads = AdsController::Instance.get()) ads->ShowBannerAd_Admob(index);
}

void GameplayAdverts::ShowInterstitial() {
    if (auto* ads = AdsController::Instance.get()) ads->ShowInterstitialAd_Admob();
}

void GameplayAdverts::ShowInterstitialWithCountdown() {
    if (auto* ads = AdsController::Instance.get()) ads->ShowInterstitialAd_Loading_Admob();
}

// Without a controller neither callback runs, so callers cannot count on getting one of them.
void GameplayAdverts::ShowRewarded(Callback reward, Callback failed) {
    if (auto* ads = AdsController::Instance.get())
        ads->ShowRewardedAd_Admob(std::move(reward), std::move(failed));
}

void GameplayAdverts::NoticeNoAdvert() {
    if (auto* gate = RemoteHandlingAds::instance.get()) gate->AdNotShow();
}

void GameplayAdverts::LogEvent(const std::string& eventName) {
    if (auto* analytics = FirebaseAnalyticsHandler::Instance.get())
        analytics->LogFirebaseEvent(eventName);
}

GameplayAdverts& GameplayAdverts::Current() {
    // Built on first use and kept while another route is installed, so Install with nullptr leads
    // back to the same object.
    static GameplayAdverts real;
    return installed ? *installed : real;
}

void GameplayAdverts::Install(GameplayAdverts* route) {
    installed = route;
}

}  // namespace trundlo
