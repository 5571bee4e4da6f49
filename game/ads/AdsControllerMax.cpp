// The MAX family: its SDK was taken out of the game, so each operation only says so after
// its remove-ads and settings steps. And the test operations for the editor and test panel.
#include "game/ads/AdsController.h"

namespace trundlo {

using engine::Ref;

void AdsController::MaxIsAbsent() const {
    PrintStatus("Max SDK is removed from project, Please Add");
}

void AdsController::ShowBannerAd_Max(int /*index*/) {
    if (RefusedByRemoveAds()) return;
    MaxIsAbsent();
}

void AdsController::HideBannerAd_Max(int /*index*/) {
    // Hiding skips the remove-ads test that showing makes, so the message is printed whether or
    // not adverts are removed.
    MaxIsAbsent();
}
void AdsController::HideAllBanners_Max() {
    MaxIsAbsent();
}

void AdsController::ShowInterstitialAd_Max() {
    // The refusal comes first, so a refused request leaves the loading settings as they were. The
    // All family does this in the opposite order.
    if (RefusedByRemoveAds()) return;
    SetDefaultLoadingValues();
    MaxIsAbsent();
}

void AdsController::ShowInterstitialAd_Loading_Max() {
    // No countdown panel opens for this form; it takes the same path as the plain request.
    ShowInterstitialAd_Max();
}

// Rewarded requests are never refused, and their custom settings are not applied.
void AdsController::MaxRewardedIsAbsent() {
    SetDefaultLoadingValues();
    MaxIsAbsent();
}

// The callbacks of this family are left unnamed because they are dropped: no reward is given and
// no failure is reported, only the message is printed.
void AdsController::ShowRewardedAd_Max(Callback) {
    MaxRewardedIsAbsent();
}
void AdsController::ShowRewardedAd_Max(Callback, Callback) {
    MaxRewardedIsAbsent();
}
void AdsController::ShowRewardedAd_Loading_Max(Callback) {
    MaxRewardedIsAbsent();
}
void AdsController::ShowRewardedAd_Loading_Max(Callback, Callback) {
    MaxRewardedIsAbsent();
}
void AdsController::ShowRewardedAd_Loading_Max_Custom(bool, bool, bool, bool, Callback) {
    MaxRewardedIsAbsent();
}
void AdsController::ShowRewardedAd_Loading_Max_Custom(bool, bool, bool, bool, Callback, Callback) {
    MaxRewardedIsAbsent();
}
void AdsController::Test_ShowReward_Max() {
    MaxRewardedIsAbsent();
}
void AdsController::Test_ShowRewardedAd_Loading_Max() {
    MaxRewardedIsAbsent();
}
void AdsController::ShowDebugger_Max() {}
void AdsController::Test_Reward_Max() const {
    PrintStatus("Reward Given Max");
}

// --- test operations -------------------------------------------------------------------

void AdsController::Test_ShowReward_Admob() {
    // Passing the index and an explicit null failure callback selects the private three-argument
    // overload, which the public forms do not expose.
    ShowRewardedAd_Admob(
        0,
        [self = Ref<AdsController>(this)] {
            // The reward can arrive well after this call returns, so the callback carries a Ref to
            // the facade and tests it before use.
            if (self) self->Test_Reward();
        },
        nullptr);
}

void AdsController::Test_ShowRewardLoading_Admob() {
    ShowRewarded_Loading_Admob(
        0,
        [self = Ref<AdsController>(this)] {
            if (self) self->Test_Reward();
        },
        nullptr);
}

void AdsController::Test_ShowRewardInter_Admob() {
    ShowRewardedInterstitialAd_Admob(
        0,
        [self = Ref<AdsController>(this)] {
            if (self) self->Test_Reward();
        },
        nullptr);
}

void AdsController::Test_ShowRewardInterLoading_Admob() {
    ShowRewardedInterstitial_Loading_Admob(
        0,
        [self = Ref<AdsController>(this)] {
            if (self) self->Test_Reward();
        },
        nullptr);
}

// The index is ignored because the All operations work on unit 0.
void AdsController::Test_ShowReward_All(int /*index*/) {
    // The explicit null picks the two-argument form, so failure reporting is on, but
    // RewardedSelection finds no callback to run and only prints its message.
    ShowRewardedAd_All(
        [self = Ref<AdsController>(this)] {
            if (self) self->Test_Reward_All();
        },
        nullptr);
}

void AdsController::Test_ShowRewardedAd_Loading_All(int /*index*/) {
    // Runs the countdown first and reaches the reward through ShowRewardedAd_All, so both All
    // tests print the same text on success.
    ShowRewardedAd_Loading_All(
        [self = Ref<AdsController>(this)] {
            if (self) self->Test_Reward_All();
        },
        nullptr);
}

// The text differs from that of Test_Reward_All, so the log shows which family's test paid out.
void AdsController::Test_Reward() const {
    PrintStatus("Reward Given");
}
void AdsController::Test_Reward_All() const {
    PrintStatus("Reward Given All");
}

}  // namespace trundlo
