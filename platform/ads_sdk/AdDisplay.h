#pragma once
// What the SDK has on the screen, for a front end to draw and a scenario to drive:
// the banner views and the one full-screen advert that is up. The driving calls act as the
// player would on the advert shown.
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk/AdTypes.h"

namespace ads {

struct BannerState {
    std::string adUnitId;
    AdSize size;
    AdPosition position;
    bool loaded = false;
    bool visible = false;  // asked to be on screen (drawn once loaded)
};

struct FullScreenState {
    AdFormat format;
    std::string adUnitId;
    bool opened = false;     // the opened event has been raised
    bool hasReward = false;  // the format pays a reward
    bool rewardEarned = false;
};

class AdDisplay {
  public:
    // Banner views that exist, in creation order.
    static std::vector<BannerState> Banners();
    static std::optional<FullScreenState> Shown();

    // The player watches the advert to its end (earning the reward where there is one), then
    // closes it. Returns false when no advert is up.
    static bool WatchToReward();
    // The player closes it before the reward.
    static bool CloseEarly();
    // The advert cannot open.
    static bool FailToOpen(const std::string& errorText = "The ad could not be shown.");
};

}  // namespace ads
