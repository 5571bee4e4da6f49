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
    bool closing = false;    // the player is done with it; it leaves with its next event
    bool hasReward = false;  // the format pays a reward
    bool rewardEarned = false;
    // Seconds it has been on the screen, on the host's clock: real time for a player, the
    // stepped clock in a stepped run.
    double watchedSeconds = 0;
};

class AdDisplay {
  public:
    // Seconds of watching before a rewarded advert has earned its reward.
    static constexpr double kRewardViewSeconds = 5;

    // Banner views that exist, in creation order.
    static std::vector<BannerState> Banners();
    // The advert on the screen: from its show until its closed or failed event is delivered.
    static std::optional<FullScreenState> Shown();

    // The player watches the advert to its end (earning the reward where there is one), then
    // closes it. Returns false when no advert is up, or the player is already done with it.
    static bool WatchToReward();
    // The player closes it before the reward.
    static bool CloseEarly();
    // The advert cannot open.
    static bool FailToOpen(const std::string& errorText = "The ad could not be shown.");
};

}  // namespace ads
