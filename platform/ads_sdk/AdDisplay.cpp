#include "platform/ads_sdk/AdDisplay.h"

#include "platform/ads_sdk/SdkRuntime.h"

namespace ads {

namespace {

bool HasReward(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

// Takes the advert off the screen now; its events follow through the main-thread queue,
// after any that are already on their way (the opened event among them).
std::shared_ptr<detail::Presentation> TakeShown() {
    detail::Runtime* rt = detail::RtIfAlive();
    if (!rt || !rt->shown) return nullptr;
    auto presentation = std::move(rt->shown);
    rt->shown.reset();
    return presentation;
}

bool Close(const std::shared_ptr<detail::Presentation>& presentation) {
    detail::Post([presentation] {
        presentation->ended = true;
        presentation->ad->OnAdFullScreenContentClosed.Invoke();
    });
    return true;
}

}  // namespace

std::vector<BannerState> AdDisplay::Banners() {
    std::vector<BannerState> out;
    if (detail::Runtime* rt = detail::RtIfAlive())
        for (auto& view : rt->banners)
            out.push_back({view->adUnitId(), view->size(), view->position(), view->loaded(),
                           view->visible()});
    return out;
}

std::optional<FullScreenState> AdDisplay::Shown() {
    detail::Runtime* rt = detail::RtIfAlive();
    if (!rt || !rt->shown) return std::nullopt;
    const detail::Presentation& p = *rt->shown;
    return FullScreenState{p.ad->format(), p.ad->adUnitId(), p.opened, HasReward(p.ad->format()),
                           p.rewardEarned};
}

bool AdDisplay::WatchToReward() {
    auto presentation = TakeShown();
    if (!presentation) return false;
    if (HasReward(presentation->ad->format())) {
        presentation->rewardEarned = true;
        detail::Post([presentation] {
            if (presentation->onReward) presentation->onReward(Reward{"coins", 1});
        });
    }
    return Close(presentation);
}

bool AdDisplay::CloseEarly() {
    auto presentation = TakeShown();
    return presentation && Close(presentation);
}

bool AdDisplay::FailToOpen(const std::string& errorText) {
    auto presentation = TakeShown();
    if (!presentation) return false;
    // An advert that fails to open never opens: the opened event still on its way is dropped.
    presentation->ended = true;
    AdError error{5, errorText, ""};
    detail::Post(
        [presentation, error] { presentation->ad->OnAdFullScreenContentFailed.Invoke(error); });
    return true;
}

}  // namespace ads
