/*
 * Times an advert from the first frame it is seen open, records it once its view time has passed,
 * and reports busy until none is shown.
 */
#include "app/autoplay/AdvertWatcher.h"

#include "platform/ads_sdk/AdDisplay.h"

namespace app::autoplay {

bool AdvertWatcher::Busy(double now, const std::string& stage) {
    auto shown = ads::AdDisplay::Shown();
    if (!shown) {
        watching_ = false;
        return false;
    }
    // Opening, or already done with and on its way off the screen.
    if (!shown->opened || shown->closing) return true;
    if (!watching_) {
        watching_ = true;
        openedAt_ = now;
    }
    if (now - openedAt_ < kViewSeconds) return true;
    if (ads::AdDisplay::WatchToReward())
        watched_.push_back({std::string(ads::FormatKey(shown->format)), stage, shown->hasReward});
    // If the advert is still open and not closing next frame, its view time starts over.
    watching_ = false;
    return true;
}

int AdvertWatcher::RewardsEarned() const {
    int n = 0;
    for (const auto& w : watched_) n += w.rewardEarned;
    return n;
}

}  // namespace app::autoplay
