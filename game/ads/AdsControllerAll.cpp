// The "All" operations: walk the network priority list (only AdMob exists). Their loading
// settings are applied before the remove-ads test, unlike the AdMob ones.
#include "game/ads/AdsController.h"

namespace trundlo {

void AdsController::ShowInterstitialAd_All() {
    SetDefaultLoadingValues();
    if (RefusedByRemoveAds()) return;
    for (AdNetwork network : adPriority) {
        // The configured test logs a warning for a missing unit and comes before the loaded test,
        // which is silent. An entry that fails either test is passed over and the walk goes on to
        // the next one.
        if (network == AdNetwork::AdMob && InterstitialConfigured(0) && InterstitialLoaded(0)) {
            ShowInterstitialAd_Admob();
            return;
        }
    }
    // Also reached when the priority list is empty. This path requests no load; only the loading
    // forms do that.
    PrintStatus("No Ad Network is available");
}

void AdsController::ShowInterstitialAd_Loading_All() {
    SetDefaultLoadingValues();
    if (RefusedByRemoveAds()) return;
    // The test also protects the sequence, which uses the manager without checking it: with no
    // manager the answer is false and no panel opens.
    if (InterstitialConfigured(0)) StartSequence(CountdownInterstitial_All(0));
}

void AdsController::ShowInterstitialAd_Loading_All_Custom(bool showloadingbar, bool showwhenloaded,
                                                          bool showbackground,
                                                          bool pausetimescale) {
    // These values last until the countdown finishes, because its closing call to
    // ShowInterstitialAd_All applies the defaults again.
    SetLoadingValues(showloadingbar, showwhenloaded, showbackground, pausetimescale);
    if (RefusedByRemoveAds()) return;
    if (InterstitialConfigured(0)) StartSequence(CountdownInterstitial_All(0));
}

void AdsController::ShowRewardedAd_All(Callback reward) {
    SetDefaultLoadingValues();
    RewardedSelection(std::move(reward), nullptr, false);
}

void AdsController::ShowRewardedAd_All(Callback reward, Callback failed) {
    SetDefaultLoadingValues();
    RewardedSelection(std::move(reward), std::move(failed), true);
}

// `reportFailure`: the two-argument form, which runs `failed` when nothing is shown.
void AdsController::RewardedSelection(Callback reward, Callback failed, bool reportFailure) {
    const char* message = "Ads Removed Through RemoveAds Function";
    if (!_adsRemoved) {
        for (AdNetwork network : adPriority) {
            if (network == AdNetwork::AdMob && RewardedConfigured(0) && RewardedLoaded(0)) {
                // Moving the reward inside the loop is sound because the function returns at once,
                // so no later entry can see the emptied callback.
                ShowRewardedAd_Admob(0, std::move(reward), reportFailure ? failed : nullptr);
                return;
            }
        }
        message = "No Rewarded Ad Available";
    }
    PrintStatus(message);
    // A countdown before this request left the cover up for the advert that does not come.
    SetBannerCover(false);
    // The callback can be null even in the reporting form: a countdown started without a failure
    // callback ends in the two-argument ShowRewardedAd_All and passes null.
    if (reportFailure && failed) failed();
}

void AdsController::ShowRewardedAd_Loading_All(Callback _reward) {
    SetDefaultLoadingValues();
    // There is no remove-ads test here, so the countdown runs even while adverts are removed.
    // RewardedSelection makes that test at the end and then runs the failure callback if there is
    // one. Without a unit of either kind the request stops here and neither callback runs.
    if (RewardedFamilyConfigured(0))
        StartSequence(CountdownRewarded_All(std::move(_reward), nullptr));
}

void AdsController::ShowRewardedAd_Loading_All(Callback _reward, Callback _failed) {
    SetDefaultLoadingValues();
    if (RewardedFamilyConfigured(0))
        StartSequence(CountdownRewarded_All(std::move(_reward), std::move(_failed)));
}

void AdsController::ShowRewardedAd_Loading_All_Custom(bool showloadingbar, bool showwhenloaded,
                                                      bool showbackground, bool pausetimescale,
                                                      Callback _reward) {
    SetLoadingValues(showloadingbar, showwhenloaded, showbackground, pausetimescale);
    if (RewardedFamilyConfigured(0))
        StartSequence(CountdownRewarded_All(std::move(_reward), nullptr));
}

void AdsController::ShowRewardedAd_Loading_All_Custom(bool showloadingbar, bool showwhenloaded,
                                                      bool showbackground, bool pausetimescale,
                                                      Callback _reward, Callback _failed) {
    SetLoadingValues(showloadingbar, showwhenloaded, showbackground, pausetimescale);
    if (RewardedFamilyConfigured(0))
        StartSequence(CountdownRewarded_All(std::move(_reward), std::move(_failed)));
}

}  // namespace trundlo
