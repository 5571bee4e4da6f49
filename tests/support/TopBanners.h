#pragma once
// The game's two top banners, loaded and shown whether or not its placements have asked for
// them yet: the band a phone's layout must leave free.
#include <memory>

#include "platform/ads_sdk/BannerView.h"

namespace testing_support {

struct TopBanners {
    std::shared_ptr<ads::BannerView> left, right;

    static TopBanners Show() {
        TopBanners b{
            ads::BannerView::Create("l", ads::AdSize::Banner(), ads::AdPosition::TopLeft),
            ads::BannerView::Create("r", ads::AdSize::Banner(), ads::AdPosition::TopRight)};
        b.left->LoadAd({});
        b.right->LoadAd({});
        return b;
    }
};

}  // namespace testing_support
