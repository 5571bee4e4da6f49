// What the facade reads of the manager's units: whether a unit is configured and whether its
// advert is loaded. The manager's arrays have one slot per configured unit, so an index past
// them is a configuration fault that must not be read.
#include <string>

#include "game/ads/AdsController.h"

namespace trundlo {

namespace {

// The unit list and the slot array are separate, so the index must fit both: with 3 units and 2
// slots, index 2 is refused. The sign is tested first because casting a negative index to unsigned
// would wrap it to a huge value.
bool InRange(std::size_t units, std::size_t slots, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < units &&
           static_cast<std::size_t>(index) < slots;
}

// A template so that one test serves the three slot arrays whatever their element types. A slot
// within range may still be empty, which counts as not loaded.
template <class Slots>
bool Holds(const Slots& slots, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < slots.size() &&
           static_cast<bool>(slots[static_cast<std::size_t>(index)]);
}

void ReportMissing(const char* format, int index) {
    engine::Log::Warning("###AdsController### No " + std::string(format) + " unit " +
                         std::to_string(index) + " is configured; the request is ignored");
}

}  // namespace

// Logs nothing, unlike RewardedConfigured, so the countdowns can use it to choose between the two
// rewarded kinds without filling the log.
bool AdsController::HasRewardedUnit(int index) const {
    return _admobManager &&
           InRange(_admobManager->_RewardedAdUnit.size(), _admobManager->_rewardedAd.size(), index);
}

bool AdsController::HasRewardedInterstitialUnit(int index) const {
    return _admobManager && InRange(_admobManager->_RewardedInterstitalAdUnit.size(),
                                    _admobManager->_rewardedInterstitialAd.size(), index);
}

bool AdsController::InterstitialConfigured(int index) const {
    // A missing manager gives false without a warning, since the warning speaks of a missing unit.
    // Callers rely on this false to avoid using a null manager.
    if (!_admobManager) return false;
    if (InRange(_admobManager->_InterstitialAdUnit.size(), _admobManager->_interstitialAd.size(),
                index))
        return true;
    ReportMissing("interstitial", index);
    return false;
}

bool AdsController::RewardedConfigured(int index) const {
    if (!_admobManager) return false;
    if (HasRewardedUnit(index)) return true;
    ReportMissing("rewarded", index);
    return false;
}

bool AdsController::RewardedInterstitialConfigured(int index) const {
    if (!_admobManager) return false;
    if (HasRewardedInterstitialUnit(index)) return true;
    ReportMissing("rewarded-interstitial", index);
    return false;
}

bool AdsController::RewardedFamilyConfigured(int index) const {
    if (!_admobManager) return false;
    // Asks the two silent tests rather than the Configured ones, so a unit of one kind is enough
    // and a miss of both gives a single warning.
    if (HasRewardedUnit(index) || HasRewardedInterstitialUnit(index)) return true;
    ReportMissing("rewarded or rewarded-interstitial", index);
    return false;
}

bool AdsController::InterstitialLoaded(int index) const {
    // Reads the slot at the moment of the call, so the countdowns can poll it and see an advert
    // that arrives while they wait.
    return _admobManager && Holds(_admobManager->_interstitialAd, index);
}

bool AdsController::RewardedLoaded(int index) const {
    return _admobManager && Holds(_admobManager->_rewardedAd, index);
}

bool AdsController::RewardedInterstitialLoaded(int index) const {
    return _admobManager && Holds(_admobManager->_rewardedInterstitialAd, index);
}

}  // namespace trundlo
