/*
 * Forwards each test request to AdsController through WithFacade, which looks the facade up at
 * every press and drops the request if there is none. Rewarded requests hand over a callback that
 * ends in REWARD, so a granted reward shows up as a log line. The label is filled in separately,
 * by a sequence begun in Start.
 */
#include "game/ads/Testingads.h"

#include "game/ads/AdsController.h"

namespace trundlo {

using namespace engine;

namespace {
// Without a facade a test button does nothing, as the game's screens do.
template <class Request>
void WithFacade(Request request) {
    // Instance is read at each call rather than stored, so a facade that appears or goes away
    // later is handled. The pointer is used only for the length of the request.
    if (AdsController* ads = AdsController::Instance.get()) request(*ads);
}
}  // namespace

void Testingads::Start() {
    StartSequence(ShowTestModeLabel());
}

Task Testingads::ShowTestModeLabel() {
    // The label is written once, two seconds of game time after Start, so a later change of
    // TestMode does not show in it.
    co_await WaitGame{2};
    WithFacade([this](AdsController& ads) {
        if (adstext) adstext->text = ads.TestMode ? "TestMode is ON" : "TestMode is OFF";
    });
}

void Testingads::REWARD() {
    Log::Info("REWARDED");
}

void Testingads::ShowBanner_Admob(int index) {
    // The index is captured by value and passed on as given; no range check happens on this side.
    WithFacade([=](AdsController& ads) { ads.ShowBannerAd_Admob(index); });
}
void Testingads::HideBanner_Admob(int index) {
    WithFacade([=](AdsController& ads) { ads.HideBannerAd_Admob(index); });
}
void Testingads::HideBanner_All() {
    // One press covers both networks, so banners from either are hidden.
    WithFacade([](AdsController& ads) {
        ads.HideAllBanners_Admob();
        ads.HideAllBanners_Max();
    });
}
void Testingads::DestroyBanner_Admob(int index) {
    WithFacade([=](AdsController& ads) { ads.DestroyBannerAd_Admob(index); });
}
void Testingads::ShowInterStitial_Admob() {
    WithFacade([](AdsController& ads) { ads.ShowInterstitialAd_Admob(); });
}
void Testingads::ShowInterStitialLoading_Admob() {
    WithFacade([](AdsController& ads) { ads.ShowInterstitialAd_Loading_Admob(); });
}
void Testingads::ShowRewarded_Admob() {
    // REWARD is static and the lambda captures nothing, so the callback stays valid even if this
    // panel is destroyed before the reward arrives.
    WithFacade([](AdsController& ads) { ads.ShowRewardedAd_Admob([] { REWARD(); }); });
}
void Testingads::ShowRewardedLoading_Admob() {
    WithFacade([](AdsController& ads) { ads.ShowRewardedAd_Loading_Admob([] { REWARD(); }); });
}
void Testingads::ShowRewardedInterstitial_Admob() {
    WithFacade([](AdsController& ads) { ads.ShowRewardedInterstitialAd_Admob([] { REWARD(); }); });
}
void Testingads::ShowRewardedInterstitialLoading_Admob() {
    WithFacade(
        [](AdsController& ads) { ads.ShowRewardedInterstitial_Loading_Admob([] { REWARD(); }); });
}
void Testingads::ShowInterStitial_All() {
    WithFacade([](AdsController& ads) { ads.ShowInterstitialAd_All(); });
}
void Testingads::ShowInterStitial_Loading_All() {
    WithFacade([](AdsController& ads) { ads.ShowInterstitialAd_Loading_All(); });
}
void Testingads::ShowRewarded_All() {
    WithFacade([](AdsController& ads) { ads.ShowRewardedAd_All([] { REWARD(); }, nullptr); });
}
void Testingads::ShowRewardedAd_Loading_All() {
    WithFacade(
        [](AdsController& ads) { ads.ShowRewardedAd_Loading_All([] { REWARD(); }, nullptr); });
}
void Testingads::ShowBanner_MAX(int index) {
    WithFacade([=](AdsController& ads) { ads.ShowBannerAd_Max(index); });
}
void Testingads::HideBanner_MAX(int index) {
    WithFacade([=](AdsController& ads) { ads.HideBannerAd_Max(index); });
}
void Testingads::ShowInterStitial_MAX() {
    WithFacade([](AdsController& ads) { ads.ShowInterstitialAd_Max(); });
}
void Testingads::ShowInterStitial_Loading_MAX() {
    WithFacade([](AdsController& ads) { ads.ShowInterstitialAd_Loading_Max(); });
}
void Testingads::ShowRewarded_MAX() {
    WithFacade([](AdsController& ads) { ads.ShowRewardedAd_Max([] { REWARD(); }); });
}
void Testingads::ShowRewardedLoading_Max() {
    WithFacade([](AdsController& ads) { ads.ShowRewardedAd_Loading_Max([] { REWARD(); }); });
}
void Testingads::ShowDebugger_Max() {}

}  // namespace trundlo
