/*
 * Banner views live in the runtime's banner list from Create until Destroy, and that list is what
 * AdDisplay reports. LoadAd settles the outcome at once but delivers it later through the posted
 * queue. Showing and loading are independent flags, so a view may be visible before it has
 * anything loaded.
 */
#include "platform/ads_sdk/BannerView.h"

#include <algorithm>

#include "platform/ads_sdk/SdkRuntime.h"

namespace ads {

std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnitId, AdSize size,
                                               AdPosition position) {
    auto view = std::make_shared<BannerView>(adUnitId, size, position);
    detail::EnsureRuntime().banners.push_back(view);
    return view;
}

void BannerView::LoadAd(const AdRequest&) {
    if (destroyed_) return;
    detail::LoadOutcome outcome = detail::DrawLoad(AdFormat::Banner, adUnitId_);
    loading_ = true;
    // A weak reference keeps a pending load from prolonging the view's life; a view gone or
    // destroyed by then raises no event.
    std::weak_ptr<BannerView> weak = shared_from_this();
    detail::Post(
        [weak, outcome] {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            self->loading_ = false;
            if (outcome.fills) {
                self->loaded_ = true;
                self->OnBannerAdLoaded.Invoke();
                self->OnAdPaid.Invoke(outcome.paid);
            } else {
                // A failed reload leaves loaded_ as an earlier success set it.
                self->OnBannerAdLoadFailed.Invoke(outcome.error);
            }
        },
        outcome.latencySeconds);
}

void BannerView::Show() {
    if (!destroyed_) visible_ = true;
}

void BannerView::Hide() {
    visible_ = false;
}

void BannerView::Destroy() {
    destroyed_ = true;
    visible_ = false;
    if (detail::Runtime* rt = detail::RunningRuntime())
        std::erase_if(rt->banners, [this](auto& view) { return view.get() == this; });
}

}  // namespace ads
