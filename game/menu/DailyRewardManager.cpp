#include "game/menu/DailyRewardManager.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "game/core/DataManager.h"
#include "game/core/PendingPayment.h"
#include "game/menu/ClaimTime.h"
#include "game/ui/CoinAnimationManager.h"
#include "game/ui/SaveFailureNotice.h"
#include "platform/tween/Tween.h"

namespace trundlo {

using namespace engine;
using namespace std::chrono;

namespace {
constexpr auto kClaimInterval = hours{24};

void SetSprite(const Ref<Image>& image, const std::string& sprite) {
    if (Image* i = image.get()) i->sprite = sprite;
}
}  // namespace

// The hours wrap at 24: 90061 seconds, which is a day, an hour, a minute and a second, gives
// 01H:01M:01S after the prefix.
std::string CountdownText(std::string_view prefix, seconds remaining) {
    long long total = remaining.count();
    char text[32];
    std::snprintf(text, sizeof text, "%02lldH:%02lldM:%02lldS", (total / 3600) % 24,
                  (total / 60) % 60, total % 60);
    return std::string(prefix) + text;
}

void DailyRewardManager::Start() {
    LoadData();
    CheckRewardAvailability();
    UpdateUI();
    if (rewardAvailable) ShowRewardReadyUI();
    StartSequence("CheckRewardTimer", CheckRewardTimer());
}

void DailyRewardManager::LoadData() {
    currentRewardIndex = Prefs::GetInt(RewardIndexKey, 0);
    int days = static_cast<int>(rewardButtons.size());
    // A stored index past the end, such as 6 with 5 buttons, would leave no day claimable, so the
    // cycle restarts at 0. With no buttons at all the stored index is kept.
    if (days > 0 && (currentRewardIndex < 0 || currentRewardIndex >= days)) {
        Log::Warning("Daily reward: stored day " + std::to_string(currentRewardIndex) +
                     " is outside the cycle of " + std::to_string(days) +
                     " days; starting at day 0");
        currentRewardIndex = 0;
    }
    std::string text = Prefs::GetString(LastClaimKey, "");
    if (text.empty()) return;
    if (auto t = ParseClaimTime(text)) {
        lastClaimTime = *t;
        return;
    }
    // A text we cannot read must not cost the player a day: count it as never claimed.
    Log::Warning("Daily reward: cannot read \"LastClaim\" (\"" + text +
                 "\"); treating the last claim as long ago");
}

bool DailyRewardManager::SaveData() {
    Prefs::SetString(LastClaimKey, FormatClaimTime(lastClaimTime));
    Prefs::SetInt(RewardIndexKey, currentRewardIndex);
    return Prefs::Save();
}

void DailyRewardManager::MendClaimFromAWrongClock() {
    const auto now = floor<seconds>(WallClock::Now());
    // The clock's range ends a long way before its time points do, so now + a day cannot
    // overflow, where the never-claimed time less a day would.
    if (lastClaimTime <= now + kClaimInterval) return;
    Log::Warning("Daily reward: the last claim (" + FormatClaimTime(lastClaimTime) +
                 ") is more than a day ahead of the clock; counting it as made now");
    lastClaimTime = now;
    Prefs::SetString(LastClaimKey, FormatClaimTime(lastClaimTime));
    // Unwritten, the next start mends it again from its own "now": still one day's wait.
    Prefs::Save();
}

void DailyRewardManager::CheckRewardAvailability() {
    MendClaimFromAWrongClock();
    // Compared this way round so the never-claimed time cannot overflow the subtraction.
    rewardAvailable = lastClaimTime <= WallClock::Now() - kClaimInterval || currentRewardIndex == 0;
}

void DailyRewardManager::OpenPanel() {
    if (panel) panel->Activate(true);
    UpdateUI();
}

// Remembers the player's choice so that the ticks do not reopen the panel each second while a
// reward waits; the next claim clears it.
void DailyRewardManager::ClosePanel() {
    if (panel) panel->Activate(false);
    userClosedPanel = true;
}

void DailyRewardManager::ShowRewardReadyUI() {
    if (panel) panel->Activate(true);
    if (timerText) timerText->text = "Reward Ready!";
}

void DailyRewardManager::UpdateUI() {
    Ref<DailyRewardManager> self(this);
    for (int i = 0; i < static_cast<int>(rewardButtons.size()); ++i) {
        RewardButton& day = rewardButtons[static_cast<std::size_t>(i)];
        if (Image* icon = day.icon.get()) {
            tween::Kill(icon->node());
            icon->transform().SetLocalScale(Vector3::One());
        }
        bool claimable = i == currentRewardIndex && rewardAvailable;
        if (i < currentRewardIndex) {
            SetSprite(day.icon, day.claimedSprite);
        } else if (claimable) {
            SetSprite(day.icon, day.readySprite);
            SetSprite(day.imagelock, day.clicksprite);
        } else {
            SetSprite(day.icon, day.lockedSprite);
            SetSprite(day.imagelock, day.lacksprite);
        }
        if (day.button) day.button->interactable = claimable;
        if (day.handicon) day.handicon->Activate(claimable);
        if (!claimable) continue;
        if (day.button) {
            day.button->clicked.UnsubscribeAll();
            day.button->clicked.Subscribe([self] {
                if (self) self->ClaimReward();
            });
        }
        AnimateButtonPulse(day.icon.get());
        cashposition = day.cashtarget;
    }
}

void DailyRewardManager::AnimateButtonPulse(Image* target) {
    if (!target) return;
    tween::Kill(target->node());
    target->transform().SetLocalScale(Vector3::One());
    tween::ScaleTo(target->transform(), 1.15f, 0.5f)
        ->SetLoops(-1, tween::LoopType::Yoyo)
        .SetEase(tween::Ease::InOutSine);
}

namespace {

// The claim's keys as they were, to put back when the claim could not be written.
struct ClaimKeys {
    std::optional<std::string> lastClaim, note;
    std::optional<int> index;

    static ClaimKeys Read() {
        ClaimKeys k;
        if (Prefs::HasKey(DailyRewardManager::LastClaimKey))
            k.lastClaim = Prefs::GetString(DailyRewardManager::LastClaimKey, "");
        if (Prefs::HasKey(DailyRewardManager::RewardIndexKey))
            k.index = Prefs::GetInt(DailyRewardManager::RewardIndexKey, 0);
        if (_Scripts::HasPendingPayment())
            k.note = Prefs::GetString(_Scripts::PendingPaymentKey, "");
        return k;
    }
    void PutBack() const {
        auto put = [](std::string_view key, const std::optional<std::string>& v) {
            if (v)
                Prefs::SetString(key, *v);
            else
                Prefs::DeleteKey(key);
        };
        put(DailyRewardManager::LastClaimKey, lastClaim);
        put(_Scripts::PendingPaymentKey, note);
        if (index)
            Prefs::SetInt(DailyRewardManager::RewardIndexKey, *index);
        else
            Prefs::DeleteKey(DailyRewardManager::RewardIndexKey);
    }
};

}  // namespace

void DailyRewardManager::ClaimReward() {
    if (!rewardAvailable) return;
    if (currentRewardIndex < 0 || currentRewardIndex >= static_cast<int>(rewardButtons.size()))
        return;
    const RewardButton& day = rewardButtons[static_cast<std::size_t>(currentRewardIndex)];
    auto& data = _Scripts::DataManager::Instance();
    int oldBalance = data.Coins();
    const ClaimKeys keys = ClaimKeys::Read();
    const auto claimedBefore = lastClaimTime;
    const int indexBefore = currentRewardIndex;
    // The claim is recorded, with the coins it owes, in one write of the preferences before
    // the save takes the coins: a crash at any instant leaves the claim whole or not made.
    // Whole seconds, so the time kept in memory is the one written and read back.
    lastClaimTime = floor<seconds>(WallClock::Now());
    currentRewardIndex = (currentRewardIndex + 1) % static_cast<int>(rewardButtons.size());
    _Scripts::NotePendingPayment(oldBalance, day.coinAmount);
    if (!SaveData()) {
        // Unrecorded, it is unpaid: the day stays claimable and nothing in memory says
        // otherwise, so no later write can store half of it.
        keys.PutBack();
        lastClaimTime = claimedBefore;
        currentRewardIndex = indexBefore;
        TellSaveFailed("The reward could not be saved, so it was not paid: claim it again later.");
        UpdateUI();
        return;
    }
    rewardAvailable = false;
    userClosedPanel = false;
    // The save pays what the preferences now note as owed. When it cannot be written the
    // note stays, and the next save that can (in this run or at the next start) pays it.
    if (!data.Commit([] {}))
        TellSaveFailed(
            "The reward's coins could not be saved yet; they are added at the next "
            "save.");
    if (CoinAnimationManager* coins = CoinAnimationManager::Instance.get()) {
        coins->coinStart = cashposition;
        coins->startValue = static_cast<float>(oldBalance);
        coins->targetValue = static_cast<float>(data.Coins());
        coins->PlayCoinAnimation();
    }
    Log::Error("coin = " + std::to_string(data.Coins()));
    UpdateUI();
}

Task DailyRewardManager::CheckRewardTimer() {
    co_await WaitGame{1};
    for (;;) {
        TimerTick();
        co_await WaitGame{1};
    }
}

void DailyRewardManager::TimerTick() {
    if (!rewardAvailable) {
        MendClaimFromAWrongClock();  // the clock may have been put right while the menu is open
        auto remaining = lastClaimTime + kClaimInterval - WallClock::Now();
        if (remaining <= remaining.zero()) {
            rewardAvailable = true;
            if (!userClosedPanel) ShowRewardReadyUI();
            UpdateUI();
        } else {
            if (timerText)
                timerText->text =
                    CountdownText("Next reward in: ", duration_cast<seconds>(remaining));
            if (timerTextButton)
                timerTextButton->text =
                    CountdownText("READY IN: ", duration_cast<seconds>(remaining));
        }
        return;
    }
    if (!userClosedPanel) ShowRewardReadyUI();
}

}  // namespace trundlo
