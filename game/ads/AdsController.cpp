// Start-up, the remove-ads switch, the banner cover and the AdMob operations of the facade.
#include "game/ads/AdsController.h"

#include <string>

#include "game/core/Scenes.h"

namespace trundlo {

using namespace engine;

// Set by the first Init. Code elsewhere, such as RecBanner, tests it before use, because there may
// be no facade yet.
Ref<AdsController> AdsController::Instance;

namespace {
// Init reads this stored key and RemoveAds writes it. Renaming it would make the game forget a
// removal that a player's device already holds.
constexpr const char* kAdsRemovedKey = "AdsRemoved";
}

// Claims the Instance slot, passes TestMode to the manager, restores the remove-ads switch and
// last copies the loading settings as configured. That copy has to come before the first request:
// the custom requests overwrite _LoadingAdStuff, and SetDefaultLoadingValues can only bring back
// what was copied here.
void AdsController::Init() {
    // 1. The first facade serves every scene; a later copy removes itself, but the steps
    //    below still run on it before it goes.
    if (!Instance) {
        Instance = this;
        // The call is made only for a node without a parent. A nested facade is not kept by it, so
        // its lifetime rests with its parent.
        if (!node()->parent()) KeepAcrossScenes(node());
    } else {
        Destroy(node());
    }
    // 2. A missing manager reference is skipped, so the remove-ads switch below still loads.
    if (_admobManager) _admobManager->_TestMode = TestMode;
    // 3.
    if (Prefs::HasKey(kAdsRemovedKey)) {
        // Only a stored 1 means removed; 0 or 2 both leave adverts on.
        _adsRemoved = Prefs::GetInt(kAdsRemovedKey) == 1;
    } else {
        // On the first run the key is created with 0, so later starts take the branch above.
        Prefs::SetInt(kAdsRemovedKey, 0);
        Prefs::Save();
        _adsRemoved = false;
    }
    // 4.
    ShowLoadingBar_Defualt = _LoadingAdStuff.ShowLoadingBar;
    ShowWhenLoaded_Defualt = _LoadingAdStuff.ShowWhenLoaded;
    ShowBackground_Defualt = _LoadingAdStuff.ShowBackground;
    PauseTimeScale_Defualt = _LoadingAdStuff.PauseTimeScale;
}

// Ties the banners to full-screen adverts: when one is shown the active banners are hidden and the
// cover goes up, and when it closes both are undone. The returned ids are kept because
// OnDeactivated needs them to unsubscribe.
void AdsController::OnActivated() {
    if (!_admobManager) return;
    shownSubscription_ =
        _admobManager->FullScreenAd_Shown.Subscribe([this] { HideActiveBanners_All(); });
    closedSubscription_ =
        _admobManager->FullScreenAd_Closed.Subscribe([this] { ShowActiveBanners_All(); });
}

// The handlers capture a plain this, so they must be taken off before the facade goes; otherwise a
// later advert event would call into an object that no longer exists.
void AdsController::OnDeactivated() {
    if (!_admobManager) return;
    _admobManager->FullScreenAd_Shown.Unsubscribe(shownSubscription_);
    _admobManager->FullScreenAd_Closed.Unsubscribe(closedSubscription_);
}

void AdsController::Start() {
    if (_LoadingAdStuff._Timer_Panel) _LoadingAdStuff._Timer_Panel->Activate(false);
}

void AdsController::PrintStatus(std::string_view _string, bool /*errorLog*/) const {
    if (DebugMode) Log::Info("###AdsController### " + std::string(_string));
}

void AdsController::showAppOpenFun() {
    if (_admobManager) _admobManager->AppOPenFun();
}

// Stores the choice before acting on it, so it survives a restart. The flag stops new banners and
// interstitials through RefusedByRemoveAds, but a banner already on screen is not touched by that
// check, hence the explicit hide at the end.
void AdsController::RemoveAds() {
    Prefs::SetInt(kAdsRemovedKey, 1);
    Prefs::Save();
    _adsRemoved = true;
    HideAllBanners_ALL();
}

void AdsController::HideAllBanners_ALL() {
    if (_admobManager) HideAllBanners_Admob();
}

// Runs on FullScreenAd_Shown. The cover is raised even without a manager, since it belongs to the
// facade's own panel objects.
void AdsController::HideActiveBanners_All() {
    PrintStatus("HideActiveBanners_All CALLED");
    SetBannerCover(true);
    if (_admobManager) _admobManager->HideActiveBanners();
}

// The counterpart of HideActiveBanners_All, run on FullScreenAd_Closed. It also takes down the
// cover that ShowRewardedAd_Admob raised before its advert came up.
void AdsController::ShowActiveBanners_All() {
    PrintStatus("ShowActiveBanners_All CALLED");
    SetBannerCover(false);
    if (_admobManager) _admobManager->ShowActiveBanners();
}

void AdsController::scenechange() {
    Scenes::LoadScene(kMainMenuScene);
}

// Undoes what an earlier custom request left in _LoadingAdStuff, using the values Init copied.
// Requests with standard loading behaviour call it before they open the panel.
void AdsController::SetDefaultLoadingValues() {
    SetLoadingValues(ShowLoadingBar_Defualt, ShowWhenLoaded_Defualt, ShowBackground_Defualt,
                     PauseTimeScale_Defualt);
}

// Writes the shared settings, not a copy for one request. A countdown reads them as it goes, so
// calling this while one is running changes that countdown too: turning showwhenloaded on, for
// example, can end it at its next one-second check.
void AdsController::SetLoadingValues(bool showloadingbar, bool showwhenloaded, bool showbackground,
                                     bool pausetimescale) {
    _LoadingAdStuff.ShowLoadingBar = showloadingbar;
    _LoadingAdStuff.ShowWhenLoaded = showwhenloaded;
    _LoadingAdStuff.ShowBackground = showbackground;
    _LoadingAdStuff.PauseTimeScale = pausetimescale;
}

void AdsController::SetBannerCover(bool on) {
    if (_LoadingAdStuff.BlackBackgroundImageForBanners)
        _LoadingAdStuff.BlackBackgroundImageForBanners->Activate(on);
}

// Asked by the banner and interstitial entry points. The rewarded requests below do not ask it, so
// they still work after RemoveAds.
bool AdsController::RefusedByRemoveAds() const {
    if (!_adsRemoved) return false;
    PrintStatus("Ads Removed Through RemoveAds Function");
    return true;
}

// --- banners -----------------------------------------------------------------------

void AdsController::ShowBannerAd_Admob(int index) {
    if (RefusedByRemoveAds()) return;
    if (_admobManager) _admobManager->Show_BannerAd(index);
}

// Hiding has no remove-ads check, because it must keep working once adverts are removed.
void AdsController::HideBannerAd_Admob(int index) {
    if (_admobManager) _admobManager->Hide_BannerAd(index);
}

// Walks the manager's unit list by index: three configured units give calls for 0, 1 and 2, and an
// empty list gives none.
void AdsController::HideAllBanners_Admob() {
    if (!_admobManager) return;
    const int units = static_cast<int>(_admobManager->_BannerAdUnit.size());
    for (int i = 0; i < units; ++i) _admobManager->Hide_BannerAd(i);
}

void AdsController::DestroyBannerAd_Admob(int index) {
    if (_admobManager) _admobManager->Destroy_BannerAd(index);
}

// --- interstitials -------------------------------------------------------------------

void AdsController::ShowInterstitialAd_Admob() {
    if (RefusedByRemoveAds()) return;
    ShowInterstitial_Admob(0);
}

void AdsController::ShowInterstitialAd_Loading_Admob() {
    if (RefusedByRemoveAds()) return;
    ShowInterstitial_Loading_Admob(0);
}

void AdsController::ShowInterstitialAd_Loading_Admob_Custom(int /*index*/, bool showloadingbar,
                                                            bool showwhenloaded,
                                                            bool showbackground,
                                                            bool pausetimescale) {
    if (RefusedByRemoveAds()) return;
    ShowInterstitial_Loading_Admob_Custom(0, showloadingbar, showwhenloaded, showbackground,
                                          pausetimescale);
}

// Does not look at the remove-ads switch itself; the public wrapper has done so before calling.
void AdsController::ShowInterstitial_Admob(int index) {
    SetDefaultLoadingValues();
    if (_admobManager) _admobManager->ShowInterstitialAd(index);
}

// The settings are put in place first because the countdown reads them as soon as it opens the
// panel. The unit check must pass before the sequence starts, since Countdown_Admob calls the
// manager without testing for it when it requests a load.
void AdsController::ShowInterstitial_Loading_Admob(int index) {
    SetDefaultLoadingValues();
    if (InterstitialConfigured(index)) StartSequence(Countdown_Admob(index));
}

// Same path as above with the caller's four switches. They stay in _LoadingAdStuff until another
// request sets its own.
void AdsController::ShowInterstitial_Loading_Admob_Custom(int index, bool showloadingbar,
                                                          bool showwhenloaded, bool showbackground,
                                                          bool pausetimescale) {
    SetLoadingValues(showloadingbar, showwhenloaded, showbackground, pausetimescale);
    if (InterstitialConfigured(index)) StartSequence(Countdown_Admob(index));
}

// --- rewarded --------------------------------------------------------------------------

void AdsController::ShowRewardedAd_Admob(Callback _reward) {
    // A null failure callback is allowed here: the wrapper built in the three-argument overload
    // tests it before calling.
    ShowRewardedAd_Admob(0, std::move(_reward), nullptr);
}

void AdsController::ShowRewardedAd_Admob(Callback _reward, Callback _failed) {
    ShowRewardedAd_Admob(0, std::move(_reward), std::move(_failed));
}

void AdsController::ShowRewardedAd_Loading_Admob(Callback _reward) {
    ShowRewarded_Loading_Admob(0, std::move(_reward), nullptr);
}

void AdsController::ShowRewardedAd_Loading_Admob(Callback _reward, Callback _failed) {
    ShowRewarded_Loading_Admob(0, std::move(_reward), std::move(_failed));
}

void AdsController::ShowRewardedAd_Loading_Admob_Custom(int /*index*/, bool showloadingbar,
                                                        bool showwhenloaded, bool showbackground,
                                                        bool pausetimescale, Callback _reward) {
    ShowRewarded_Loading_Admob_Custom(0, showloadingbar, showwhenloaded, showbackground,
                                      pausetimescale, std::move(_reward), nullptr);
}

void AdsController::ShowRewardedAd_Loading_Admob_Custom(int /*index*/, bool showloadingbar,
                                                        bool showwhenloaded, bool showbackground,
                                                        bool pausetimescale, Callback _reward,
                                                        Callback _failed) {
    ShowRewarded_Loading_Admob_Custom(0, showloadingbar, showwhenloaded, showbackground,
                                      pausetimescale, std::move(_reward), std::move(_failed));
}

// Either kind of unit is enough, because the countdown can load and show a rewarded interstitial
// in place of a rewarded advert. With neither configured no countdown starts and neither callback
// is called.
void AdsController::ShowRewarded_Loading_Admob(int index, Callback _reward, Callback _failed) {
    SetDefaultLoadingValues();
    if (RewardedFamilyConfigured(index))
        StartSequence(Countdown_Admob(index, std::move(_reward), std::move(_failed)));
}

// The four switches shape the countdown only. It ends in ShowRewardedAd_Admob, which puts the
// default settings back before showing.
void AdsController::ShowRewarded_Loading_Admob_Custom(int index, bool showloadingbar,
                                                      bool showwhenloaded, bool showbackground,
                                                      bool pausetimescale, Callback _reward,
                                                      Callback _failed) {
    SetLoadingValues(showloadingbar, showwhenloaded, showbackground, pausetimescale);
    if (RewardedFamilyConfigured(index))
        StartSequence(Countdown_Admob(index, std::move(_reward), std::move(_failed)));
}

// Shows a rewarded advert if one is loaded, else a loaded rewarded interstitial, else reports
// failure. Example: with only the rewarded interstitial loaded at index 0, step 4 is passed over,
// and step 5 requests a new rewarded advert and shows the interstitial with the same callbacks.
void AdsController::ShowRewardedAd_Admob(int index, Callback _reward, Callback _failed) {
    // 1.
    SetDefaultLoadingValues();
    // 2.
    if (!_admobManager || _admobManager->_RewardedAdUnit.empty()) {
        PrintStatus("_RewardedAdUnit is Null");
        return;
    }
    // 3.
    if (ShowBackground_Defualt) SetBannerCover(true);
    // The cover is for an advert on screen: when none comes up, take it down again.
    Callback failed = [self = Ref<AdsController>(this), _failed = std::move(_failed)] {
        // The callback may run long after this method has returned, so it holds a Ref and tests it
        // instead of relying on this. The cover comes down before the caller's own failure code
        // runs.
        if (self) self->SetBannerCover(false);
        if (_failed) _failed();
    };
    // 4.
    if (RewardedLoaded(index)) {
        // Both callbacks are moved away here, so the return is essential: falling through would
        // use emptied callbacks in the steps below.
        _admobManager->ShowRewardedAd(index, std::move(_reward), std::move(failed));
        return;
    }
    // 5.
    if (RewardedInterstitialLoaded(index)) {
        // The fallback is standing in for a missing rewarded advert, so one is requested now for a
        // later call.
        _admobManager->RequestAndLoadRewardedAd(index);
        _admobManager->ShowRewardedInterstitalAd(index, std::move(_reward), std::move(failed));
        return;
    }
    // 6.
    failed();
    // The failure has already been reported; this load only serves a later request and is not
    // followed by a show.
    if (HasRewardedInterstitialUnit(index))
        _admobManager->RequestAndLoadRewarded_InterstitalAd(index);
}

// --- rewarded interstitials ----------------------------------------------------------

void AdsController::ShowRewardedInterstitialAd_Admob(Callback _reward) {
    ShowRewardedInterstitialAd_Admob(0, std::move(_reward), nullptr);
}

void AdsController::ShowRewardedInterstitialAd_Admob(Callback _reward, Callback _failed) {
    ShowRewardedInterstitialAd_Admob(0, std::move(_reward), std::move(_failed));
}

void AdsController::ShowRewardedInterstitial_Loading_Admob(Callback _reward) {
    ShowRewardedInterstitial_Loading_Admob(0, std::move(_reward), nullptr);
}

void AdsController::ShowRewardedInterstitial_Loading_Admob(Callback _reward, Callback _failed) {
    ShowRewardedInterstitial_Loading_Admob(0, std::move(_reward), std::move(_failed));
}

void AdsController::ShowRewardedInterstitialAd_Loading_Admob_Custom(int, bool, bool, bool, bool,
                                                                    Callback) {}

void AdsController::ShowRewardedInterstitialAd_Loading_Admob_Custom(int, bool, bool, bool, bool,
                                                                    Callback, Callback) {}

// Strict variant: it shows a rewarded interstitial or nothing, without falling back to a rewarded
// advert. If the unit is not configured it returns without calling either callback.
void AdsController::ShowRewardedInterstitialAd_Admob(int index, Callback _reward,
                                                     Callback _failed) {
    if (!RewardedInterstitialConfigured(index)) return;
    if (RewardedInterstitialLoaded(index)) {
        _admobManager->ShowRewardedInterstitalAd(index, std::move(_reward), std::move(_failed));
        return;
    }
    // The caller hears of the failure at once instead of waiting for the load that follows, which
    // only helps the next request.
    if (_failed) _failed();
    _admobManager->RequestAndLoadRewarded_InterstitalAd(index);
}

// The unit check guards the countdown, which calls the manager directly when it has to request a
// load.
void AdsController::ShowRewardedInterstitial_Loading_Admob(int index, Callback _reward,
                                                           Callback _failed) {
    SetDefaultLoadingValues();
    if (RewardedInterstitialConfigured(index))
        StartSequence(
            Countdown_Admob_RewardedInterstitial(index, std::move(_reward), std::move(_failed)));
}

}  // namespace trundlo
