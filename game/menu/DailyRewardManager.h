#pragma once
// The daily coin rewards: one claim every 24 hours, in day order, the cycle starting again
// after its last day. Its state lives in the preferences ("RewardIndex", "LastClaim").
#include <string>
#include <string_view>
#include <vector>

#include "game/menu/RewardButton.h"
#include "platform/engine/Engine.h"

namespace trundlo {

class DailyRewardManager : public engine::Component {
  public:
    std::vector<RewardButton> rewardButtons;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> timerTextButton;
    engine::Ref<engine::Node> panel;

    int currentRewardIndex = 0;
    // Never claimed: the earliest representable time.
    engine::WallClock::TimePoint lastClaimTime = engine::WallClock::TimePoint::min();
    bool rewardAvailable = false;
    engine::Ref<engine::Node> cashposition;
    bool userClosedPanel = false;

    static constexpr std::string_view RewardIndexKey = "RewardIndex";
    static constexpr std::string_view LastClaimKey = "LastClaim";

    void Start() override;

    void OpenPanel();
    void ClosePanel();
    void ClaimReward();
    // The preferences were read again (what was written since was not kept): the day and
    // its state as they say.
    void ReadClaimAgain();

  private:
    void LoadData();
    bool SaveData();
    void CheckRewardAvailability();
    // A last claim more than a day ahead of the clock was made while the clock was wrong: it
    // becomes a claim made now, and is stored so.
    void MendClaimFromAWrongClock();
    void UpdateUI();
    void ShowRewardReadyUI();
    void AnimateButtonPulse(engine::Image* target);
    engine::Task CheckRewardTimer();
    void TimerTick();
};

// "{0:D2}H:{1:D2}M:{2:D2}S" of a time left: hours past whole days are dropped, as the
// countdown never shows days.
std::string CountdownText(std::string_view prefix, std::chrono::seconds remaining);

}  // namespace trundlo
