// Interstitial, rewarded and rewarded-interstitial units, and the paid event all formats send.
#include "game/ads/admob/FullScreenUnit.h"
#include "platform/app_services/Analytics.h"

namespace trundlo {

namespace {

std::string Index(int i) {
    return std::to_string(i);
}

// Describes the interstitial format to the fullscreen templates: where the manager keeps its ads,
// ids and busy flags, how to destroy a unit, and the message texts. It is chosen at compile time
// and holds no state. The accessors return references, so the templates work on the manager's own
// lists. A member added here for the templates is needed in the two rewarded structs as well.
struct InterstitialFormat {
    using Ad = ads::InterstitialAd;
    static auto& Ads(AdmobManager& m) { return m._interstitialAd; }
    static auto& Ids(AdmobManager& m) { return m.InterstitialAdId; }
    static auto& Busy(AdmobManager& m) { return m.isLoadingInterstitialAd; }
    static void DestroyOp(AdmobManager& m, int i) { m.DestroyInterstitialAd(i); }
    // This is the only one of the three formats with the value true.
    static constexpr bool kSetsBusyOnLoad = true;
    static constexpr const char* kBusyText = "_Already Loading Interstitial";
    static constexpr const char* kPaidFormat = "Interstitial Ad";
    static std::string LoadErrorText(int i, const ads::AdError& e) {
        return "Interstitial ad " + Index(i) + " failed to load an ad with error : " + e.ToString();
    }
    static std::string NoAdText(int i) {
        return "Unexpected error: Interstitial ad  " + Index(i) +
               " load event fired with null ad and null error.";
    }
    static std::string OpenedText(int i) {
        return "Interstitial ad " + Index(i) + " full screen content Opened. ";
    }
    static std::string ClosedText(int i) {
        return "Interstitial ad " + Index(i) + " full screen content Closed. ";
    }
    static std::string FailedToOpenText(int i) {
        return "Interstitial ad " + Index(i) + " failed to open full screen content with error : ";
    }
    static std::string ShownText(int i) { return "Showing Interstitial Ad index " + Index(i); }
    static std::string NotReadyText(int i) {
        return "Interstitial ad at index " + Index(i) + " is not ready yet so Loading it";
    }
};

// Rewarded counterpart of InterstitialFormat. Its load, open and close messages leave out the unit
// index, so with several units those log lines do not tell which one they concern; the shown and
// not-ready messages do.
struct RewardedFormat {
    using Ad = ads::RewardedAd;
    static auto& Ads(AdmobManager& m) { return m._rewardedAd; }
    static auto& Ids(AdmobManager& m) { return m.RewardedAdId; }
    static auto& Busy(AdmobManager& m) { return m.isLoadingRewardedAd; }
    // Goes through the manager's public method, so its index check applies here too.
    static void DestroyOp(AdmobManager& m, int i) { m.DestroyRewardedlAd(i); }
    static constexpr bool kSetsBusyOnLoad = false;
    static constexpr const char* kBusyText = "_RewardedAdUnit Already Loading";
    static constexpr const char* kPaidFormat = "Rewarded Ad";
    static std::string LoadErrorText(int, const ads::AdError& e) {
        return "Rewarded ad failed to load an ad with error : " + e.ToString();
    }
    static std::string NoAdText(int) {
        return "Unexpected error: Rewarded load event fired with null ad and null error.";
    }
    static std::string OpenedText(int) { return "Rewarded ad full screen content Opened."; }
    static std::string ClosedText(int) { return "Rewarded ad full screen content Closed."; }
    static std::string FailedToOpenText(int) {
        return "Rewarded ad failed to open full screen content with error : ";
    }
    static std::string ShownText(int i) { return "Showing Rewarded Ad index " + Index(i); }
    static std::string NotReadyText(int i) {
        return "Rewarded ad at index " + Index(i) + " is not ready yet so Loading it";
    }
};

// Same set of members for the rewarded interstitial format. Its load error logs Message() where
// the other two formats log ToString().
struct RewardedInterstitialFormat {
    using Ad = ads::RewardedInterstitialAd;
    static auto& Ads(AdmobManager& m) { return m._rewardedInterstitialAd; }
    static auto& Ids(AdmobManager& m) { return m.RewardedInterstitialAdId; }
    static auto& Busy(AdmobManager& m) { return m.isLoadingRewardedInterstitialAd; }
    static void DestroyOp(AdmobManager& m, int i) { m.DestroyRewarded_InterstitalAd(i); }
    static constexpr bool kSetsBusyOnLoad = false;
    static constexpr const char* kBusyText = "_RewardedInterstitalAdUnit is loading";
    static constexpr const char* kPaidFormat = "RewardedInterstitial Ad";
    static std::string LoadErrorText(int, const ads::AdError& e) {
        return "RewardedInterstital ad failed to load with error: " + e.Message();
    }
    static std::string NoAdText(int) { return "RewardedInterstital ad failed to load."; }
    static std::string OpenedText(int) {
        return "Rewarded interstitial ad full screen content Opened.";
    }
    static std::string ClosedText(int) {
        return "Rewarded interstitial ad full screen content closed.";
    }
    static std::string FailedToOpenText(int) {
        return "Rewarded interstitial ad failed to open full screen content with error : ";
    }
    static std::string ShownText(int i) {
        return "Showing Rewarded Interstitial Ad index " + Index(i);
    }
    static std::string NotReadyText(int i) {
        return "Rewarded Interstitial ad at index" + Index(i) + " is not ready yet so Loading it";
    }
};

// The SDK's reward notification runs the caller's reward callback; type and amount are unused.
std::function<void(ads::Reward)> OnReward(AdmobManager::Callback reward) {
    // The callback is moved into the returned function, which then owns it and can outlive the
    // Show call that made it. An empty callback is allowed and does nothing.
    return [reward = std::move(reward)](ads::Reward) {
        if (reward) reward();
    };
}

}  // namespace

// The index is checked against the list of busy flags, whereas the show and destroy methods check
// against the list of ads. Both lists need one entry per unit.
void AdmobManager::RequestAndLoadInterstitialAd(int index) {
    if (!UnitConfigured("RequestAndLoadInterstitialAd", "interstitial", index,
                        isLoadingInterstitialAd.size()))
        return;
    fullscreen::RequestAndLoad<InterstitialFormat>(*this, index);
}

void AdmobManager::ShowInterstitialAd(int index) {
    if (!UnitConfigured("ShowInterstitialAd", "interstitial", index, _interstitialAd.size()))
        return;
    // An interstitial has no reward and takes no failure callback, hence the nullptr.
    fullscreen::Show<InterstitialFormat>(*this, index, nullptr,
                                         [](ads::InterstitialAd& ad) { ad.Show(); });
}

void AdmobManager::DestroyInterstitialAd(int index) {
    if (!UnitConfigured("DestroyInterstitialAd", "interstitial", index, _interstitialAd.size()))
        return;
    fullscreen::Destroy<InterstitialFormat>(*this, index);
}

void AdmobManager::RequestAndLoadRewardedAd(int index) {
    if (!UnitConfigured("RequestAndLoadRewardedAd", "rewarded", index, isLoadingRewardedAd.size()))
        return;
    fullscreen::RequestAndLoad<RewardedFormat>(*this, index);
}

// The lambda captures the parameters by reference, so it must run before this method returns. It
// moves _reward out, which means it can deliver the callback once only. What outlives the call is
// the function made by OnReward.
void AdmobManager::ShowRewardedAd(int index, Callback _reward, Callback _failed) {
    if (!UnitConfigured("ShowRewardedAd", "rewarded", index, _rewardedAd.size())) return;
    fullscreen::Show<RewardedFormat>(
        *this, index, _failed, [&](ads::RewardedAd& ad) { ad.Show(OnReward(std::move(_reward))); });
}

void AdmobManager::DestroyRewardedlAd(int index) {
    if (!UnitConfigured("DestroyRewardedlAd", "rewarded", index, _rewardedAd.size())) return;
    fullscreen::Destroy<RewardedFormat>(*this, index);
}

void AdmobManager::RequestAndLoadRewarded_InterstitalAd(int index) {
    if (!UnitConfigured("RequestAndLoadRewarded_InterstitalAd", "rewarded interstitial", index,
                        isLoadingRewardedInterstitialAd.size()))
        return;
    fullscreen::RequestAndLoad<RewardedInterstitialFormat>(*this, index);
}

// Low memory and an empty unit list are reported with their own messages before the index is
// looked at. None of the early returns here runs _reward or _failed, so a caller must not wait for
// either.
void AdmobManager::ShowRewardedInterstitalAd(int index, Callback _reward, Callback _failed) {
    if (lowRam) {
        PrintStatus("LowRAM so returning without destroy banner");
        return;
    }
    if (_RewardedInterstitalAdUnit.empty()) {
        PrintStatus("_RewardedInterstitalAdUnit is Null");
        return;
    }
    if (!UnitConfigured("ShowRewardedInterstitalAd", "rewarded interstitial", index,
                        _rewardedInterstitialAd.size()))
        return;
    // As in ShowRewardedAd, the lambda uses this method's parameters by reference and is valid
    // only during the call.
    fullscreen::Show<RewardedInterstitialFormat>(
        *this, index, _failed,
        [&](ads::RewardedInterstitialAd& ad) { ad.Show(OnReward(std::move(_reward))); });
}

void AdmobManager::DestroyRewarded_InterstitalAd(int index) {
    if (!UnitConfigured("DestroyRewarded_InterstitalAd", "rewarded interstitial", index,
                        _rewardedInterstitialAd.size()))
        return;
    fullscreen::Destroy<RewardedInterstitialFormat>(*this, index);
}

// Sends one analytics event for a paid impression; the banner and app-open listeners call it too,
// with their own format name and unit id. Without a value nothing is sent, only logged.
void AdmobManager::SendPaidEvent(const std::optional<ads::AdValue>& value,
                                 const std::string& adFormat, const std::string& adUnitName) const {
    if (!value) {
        PrintStatus("AdValue is null in OnAdPaid callback.");
        return;
    }
    // The SDK gives the amount in millionths of the currency unit, so 2500 becomes 0.0025. The
    // cast comes before the division to keep the fraction. The amount is not converted, so it must
    // be read together with the currency code.
    app_services::Analytics::LogEvent(
        "ad_impression", {
                             {"ad_platform", "AdMob"},
                             {"ad_source", "AdMob"},
                             {"ad_unit_name", adUnitName},
                             {"ad_format", adFormat},
                             {"value", static_cast<double>(value->valueMicros) / 1000000.0},
                             {"currency", value->currencyCode},
                         });
}

}  // namespace trundlo
