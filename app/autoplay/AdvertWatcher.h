#pragma once
// A patient player in front of a full-screen advert: waits for it to open, watches it for
// its whole view time, then lets it finish (earning the reward where it pays one) and waits
// until it has left the screen. Nothing else is pressed meanwhile.
#include <string>
#include <vector>

namespace app::autoplay {

struct WatchedAdvert {
    std::string format;
    std::string stage;          // the stage of the run it came up in
    bool rewardEarned = false;  // watched to the end of a format that pays
};

class AdvertWatcher {
  public:
    // How long a player looks at an advert before it ends, in seconds of the game clock.
    static constexpr double kViewSeconds = 5;

    // Call once a frame; true while an advert is up and the player is busy with it.
    bool Busy(double now, const std::string& stage);
    const std::vector<WatchedAdvert>& watched() const { return watched_; }
    // How many adverts have paid their reward so far (rewarded or rewarded interstitial).
    int RewardsEarned() const;

  private:
    bool watching_ = false;
    double openedAt_ = 0;
    std::vector<WatchedAdvert> watched_;
};

}  // namespace app::autoplay
