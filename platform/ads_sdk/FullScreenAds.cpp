/*
 * The four advert types share one load path and one show path. LoadFormat draws the outcome at the
 * call and posts the new ad or the error to the completion. Present puts a Presentation in the
 * runtime's single shown slot and posts the opened and paid events. AdDisplay later ends that
 * presentation and frees the slot, so two full-screen adverts are never up together.
 */
#include "platform/ads_sdk/FullScreenAds.h"

#include "platform/ads_sdk/SdkRuntime.h"
#include "platform/engine/Time.h"

namespace ads {

namespace {

template <class Ad>
void LoadFormat(AdFormat format, const std::string& adUnitId, LoadCompletion<Ad> onLoaded) {
    detail::LoadOutcome outcome = detail::DrawLoad(format, adUnitId);
    detail::Post(
        [adUnitId, outcome, onLoaded = std::move(onLoaded)] {
            // Without a completion nobody could receive the ad, so none is created.
            if (!onLoaded) return;
            if (outcome.fills)
                onLoaded(std::make_shared<Ad>(adUnitId), std::nullopt);
            else
                onLoaded(nullptr, outcome.error);
        },
        outcome.latencySeconds);
}

}  // namespace

bool FullScreenAd::CanShowAd() const {
    if (destroyed_ || shown_) return false;
    detail::Runtime* rt = detail::RunningRuntime();
    return rt && !rt->shown;
}

void FullScreenAd::Destroy() {
    // This only bars later shows. An advert already on the screen stays there until its closed or
    // failed event.
    destroyed_ = true;
}

void FullScreenAd::Present(std::function<void(Reward)> onReward) {
    detail::Runtime& rt = detail::EnsureRuntime();
    std::shared_ptr<FullScreenAd> self = shared_from_this();
    if (!CanShowAd()) {
        // The tests follow the order of CanShowAd, so an ad both shown and destroyed reports that
        // it was destroyed. The posted event holds self, which keeps the ad alive until it is
        // delivered.
        AdError error{4,
                      destroyed_ ? "The ad has been destroyed."
                      : shown_   ? "The ad has already been shown."
                                 : "Another full-screen ad is showing.",
                      ""};
        detail::Post([self, error] { self->OnAdFullScreenContentFailed.Invoke(error); });
        return;
    }
    // Nothing sets this back, so each ad object can be presented once and the next show needs a
    // fresh load.
    shown_ = true;
    auto presentation = std::make_shared<detail::Presentation>();
    presentation->ad = self;
    presentation->onReward = std::move(onReward);
    presentation->shownAt = engine::Time::RealTime();
    rt.shown = presentation;
    // The formats table is indexed by the enum's value, for example 2 for Rewarded, so its order
    // must match AdFormat.
    AdValue paid{rt.formats[static_cast<std::size_t>(format_)].paidMicros,
                 rt.formats[static_cast<std::size_t>(format_)].currency};
    detail::Post([presentation, paid] {
        // FailToOpen sets ended before this runs, and then neither the opened nor the paid event
        // is raised.
        if (presentation->ended) return;
        presentation->opened = true;
        presentation->ad->OnAdFullScreenContentOpened.Invoke();
        presentation->ad->OnAdPaid.Invoke(paid);
    });
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&,
                          LoadCompletion<InterstitialAd> onLoaded) {
    LoadFormat<InterstitialAd>(AdFormat::Interstitial, adUnitId, std::move(onLoaded));
}
void InterstitialAd::Show() {
    // These formats pay no reward, so the presentation carries an empty callback, which AdDisplay
    // tests before calling.
    Present(nullptr);
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&,
                      LoadCompletion<RewardedAd> onLoaded) {
    LoadFormat<RewardedAd>(AdFormat::Rewarded, adUnitId, std::move(onLoaded));
}
void RewardedAd::Show(std::function<void(Reward)> onReward) {
    Present(std::move(onReward));
}

void RewardedInterstitialAd::Load(const std::string& adUnitId, const AdRequest&,
                                  LoadCompletion<RewardedInterstitialAd> onLoaded) {
    LoadFormat<RewardedInterstitialAd>(AdFormat::RewardedInterstitial, adUnitId,
                                       std::move(onLoaded));
}
void RewardedInterstitialAd::Show(std::function<void(Reward)> onReward) {
    Present(std::move(onReward));
}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest&,
                     LoadCompletion<AppOpenAd> onLoaded) {
    LoadFormat<AppOpenAd>(AdFormat::AppOpen, adUnitId, std::move(onLoaded));
}
void AppOpenAd::Show() {
    Present(nullptr);
}

}  // namespace ads
