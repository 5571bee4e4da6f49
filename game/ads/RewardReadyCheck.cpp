#include "game/ads/RewardReadyCheck.h"

#include "game/ads/AdsController.h"

namespace trundlo {

using namespace engine;

namespace {
void CollectDepthFirst(GameObject* object, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(object);
    for (GameObject* child : object->children()) CollectDepthFirst(child, out);
}
}  // namespace

void RewardReadyCheck::Awake() {
    if (!RewardedBtn) RewardedBtn = gameObject()->GetComponent<Button>();
}

bool RewardReadyCheck::ButtonHasChildren() const {
    return RewardedBtn && !RewardedBtn->gameObject()->children().empty();
}

void RewardReadyCheck::OnEnable() {
    missingUnitReported_ = false;
    if (RewardedBtn) RewardedBtn->interactable = false;
    if (ButtonHasChildren()) {
        heirarchy.clear();
        CollectDepthFirst(RewardedBtn->gameObject(), heirarchy);
        for (std::size_t i = 1; i < heirarchy.size(); ++i)
            if (heirarchy[i]) heirarchy[i]->SetActive(false);
    }
    StartCoroutine("CheckIfRewardReady", CheckIfRewardReady());
}

void RewardReadyCheck::OnDisable() {
    StopCoroutine("CheckIfRewardReady");
}

bool RewardReadyCheck::RewardReady() {
    AdsController* ads = AdsController::Instance.get();
    if (!ads || !ads->_admobManager) return false;
    const auto& rewarded = ads->_admobManager->_rewardedAd;
    if (rewarded.empty()) {
        if (!missingUnitReported_)
            Debug::LogWarning(
                "RewardReadyCheck: no rewarded unit 0 is configured; the button stays locked");
        missingUnitReported_ = true;
        return false;
    }
    return rewarded[0] && rewarded[0]->CanShowAd();
}

Task RewardReadyCheck::CheckIfRewardReady() {
    while (!RewardReady()) co_await WaitForSecondsRealtime{RecheckTime};
    if (RewardedBtn) RewardedBtn->interactable = true;
    if (ButtonHasChildren())
        for (auto& entry : heirarchy)
            if (entry) entry->SetActive(true);
}

}  // namespace trundlo
