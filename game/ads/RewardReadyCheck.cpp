/*
 * Locks the button and hides its descendants on each enabling, then polls in real time until
 * rewarded unit 0 can be shown, and unlocks once. The polling sequence is started and stopped
 * under the same name, so disabling the component ends it.
 */
#include "game/ads/RewardReadyCheck.h"

#include "game/ads/AdsController.h"

namespace trundlo {

using namespace engine;

namespace {
void CollectDepthFirst(Node* object, std::vector<Ref<Node>>& out) {
    out.emplace_back(object);
    for (Node* child : object->children()) CollectDepthFirst(child, out);
}
}  // namespace

void RewardReadyCheck::Init() {
    if (!RewardedBtn) RewardedBtn = node()->Get<Button>();
}

bool RewardReadyCheck::ButtonHasChildren() const {
    return RewardedBtn && !RewardedBtn->node()->children().empty();
}

void RewardReadyCheck::OnActivated() {
    // Reset here so that a missing unit is reported again after the next enabling.
    missingUnitReported_ = false;
    if (RewardedBtn) RewardedBtn->interactable = false;
    if (ButtonHasChildren()) {
        heirarchy.clear();
        CollectDepthFirst(RewardedBtn->node(), heirarchy);
        // Entry 0 is the button's own object; starting at 1 keeps it active while its decorations
        // are hidden.
        for (std::size_t i = 1; i < heirarchy.size(); ++i)
            if (heirarchy[i]) heirarchy[i]->Activate(false);
    }
    StartSequence("CheckIfRewardReady", CheckIfRewardReady());
}

void RewardReadyCheck::OnDeactivated() {
    StopSequence("CheckIfRewardReady");
}

bool RewardReadyCheck::RewardReady() {
    AdsController* ads = AdsController::Instance.get();
    if (!ads || !ads->_admobManager) return false;
    const auto& rewarded = ads->_admobManager->_rewardedAd;
    if (rewarded.empty()) {
        if (!missingUnitReported_)
            Log::Warning(
                "RewardReadyCheck: no rewarded unit 0 is configured; the button stays locked");
        missingUnitReported_ = true;
        return false;
    }
    // The slot can be null while no advert is held, so it is tested before CanShowAd.
    return rewarded[0] && rewarded[0]->CanShowAd();
}

Task RewardReadyCheck::CheckIfRewardReady() {
    while (!RewardReady()) co_await WaitReal{RecheckTime};
    if (RewardedBtn) RewardedBtn->interactable = true;
    if (ButtonHasChildren())
        for (auto& entry : heirarchy)
            if (entry) entry->Activate(true);
}

}  // namespace trundlo
