#include "platform/ads_sdk/AdDisplay.h"

#include "platform/ads_sdk/SdkRuntime.h"
#include "platform/engine/Time.h"

namespace ads {

namespace {

bool HasReward(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

// The advert the player can still act on; it stays on the screen until its last event is
// delivered, after any events already on their way (the opened event among them).
std::shared_ptr<detail::Presentation> TakeShown() {
    detail::Runtime* rt = detail::RunningRuntime();
    if (!rt || !rt->shown || rt->shown->ending) return nullptr;
    rt->shown->ending = true;
    return rt->shown;
}

void LeaveScreen(const std::shared_ptr<detail::Presentation>& presentation) {
    presentation->ended = true;
    if (detail::Runtime* rt = detail::RunningRuntime())
        if (rt->shown == presentation) rt->shown.reset();
}

bool Close(const std::shared_ptr<detail::Presentation>& presentation) {
    detail::Post([presentation] {
        LeaveScreen(presentation);
        presentation->ad->OnAdFullScreenContentClosed.Invoke();
    });
    return true;
}

}  // namespace

std::vector<BannerState> AdDisplay::Banners() {
    std::vector<BannerState> out;
    if (detail::Runtime* rt = detail::RunningRuntime())
        for (auto& view : rt->banners)
            out.push_back({view->adUnitId(), view->size(), view->position(), view->loaded(),
                           view->visible()});
    return out;
}

std::optional<FullScreenState> AdDisplay::Shown() {
    detail::Runtime* rt = detail::RunningRuntime();
    if (!rt || !rt->shown) return std::nullopt;
    const detail::Presentation& p = *rt->shown;
    return FullScreenState{p.ad->format(),
                           p.ad->adUnitId(),
                           p.opened,
                           p.ending,
                           HasReward(p.ad->format()),
                           p.rewardEarned,
                           engine::Time::RealTime() - p.shownAt};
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
    // It leaves the screen with its failed event, as a closed one does with its closed event,
    // so the next full-screen advert can show.
    presentation->ended = true;
    AdError error{5, errorText, ""};
    detail::Post([presentation, error] {
        LeaveScreen(presentation);
        presentation->ad->OnAdFullScreenContentFailed.Invoke(error);
    });
    return true;
}

}  // namespace ads
