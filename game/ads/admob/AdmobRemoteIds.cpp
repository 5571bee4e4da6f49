// Ad-unit ids through remote configuration: the in-app defaults, the template, and the ids
// the service knows replacing the configured ones.
#include <functional>

#include "game/ads/admob/AdUnitIds.h"
#include "game/ads/admob/AdmobManager.h"
#include "game/services/FirebaseRemoteConfigHandler.h"

namespace trundlo {

namespace {

using KeyVisitor = std::function<void(const std::string& key, const std::string& id)>;

template <class Unit>
void VisitUnits(const std::vector<Unit>& units, const char* format, const KeyVisitor& visit) {
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        visit(RemoteUnitKey(format, i, "ANDROID"),
              TrimmedId(units[static_cast<std::size_t>(i)].ANDROID));
        visit(RemoteUnitKey(format, i, "IOS"), TrimmedId(units[static_cast<std::size_t>(i)].IOS));
    }
}

// Every remote key with its configured id: banner, interstitial, rewarded and rewarded
// interstitial units in index order, then the app-open unit.
void VisitRemoteKeys(const AdmobManager& m, const KeyVisitor& visit) {
    VisitUnits(m._BannerAdUnit, "Banner", visit);
    VisitUnits(m._InterstitialAdUnit, "Interstitial", visit);
    VisitUnits(m._RewardedAdUnit, "Rewarded", visit);
    VisitUnits(m._RewardedInterstitalAdUnit, "RewardedInterstital", visit);
    visit("Admob_AppOpen_ANDROID", TrimmedId(m._AppOpenAdUnit.ANDROID));
    visit("Admob_AppOpen_IOS", TrimmedId(m._AppOpenAdUnit.IOS));
}

// id[i] and the unit's own ANDROID id both take the service's value when it knows the key;
// otherwise they keep theirs and the configured id becomes the key's default.
template <class Unit>
void AssignUnits(FirebaseRemoteConfigHandler& handler, const char* format, std::vector<Unit>& units,
                 std::vector<std::string>& ids) {
    for (int i = 0; i < static_cast<int>(units.size()) && i < static_cast<int>(ids.size()); ++i) {
        auto slot = static_cast<std::size_t>(i);
        std::string key = RemoteUnitKey(format, i, "ANDROID");
        std::string trimmed = TrimmedId(units[slot].ANDROID);
        ids[slot] = handler.AddOrUpdateKey(key, ids[slot], trimmed);
        units[slot].ANDROID = handler.AddOrUpdateKey(key, units[slot].ANDROID, trimmed);
    }
}

}  // namespace

void AdmobManager::StartRemoteConfigAdUnits() {
    FirebaseRemoteConfigHandler* handler = _firebaseRemoteConfigHandler.get();
    if (!handler) return;
    VisitRemoteKeys(*this, [handler](const std::string& key, const std::string& id) {
        handler->dict[key] = id;
    });
}

void AdmobManager::JsonDataUpdate() {
    tempdict = {};
    UpdateJsonData();
}

void AdmobManager::UpdateJsonData() {
    VisitRemoteKeys(*this,
                    [this](const std::string& key, const std::string& id) { tempdict[key] = id; });
}

void AdmobManager::RemoteConfigUpdate() {
    if (!_UseRemoteConfig || _TestMode) return;
    AssignRemoteConfigValues();
    InitiliazeStuff();
}

void AdmobManager::AssignRemoteConfigValues() {
    if (FirebaseRemoteConfigHandler* handler = _firebaseRemoteConfigHandler.get()) {
        AssignUnits(*handler, "Banner", _BannerAdUnit, _BannerAdId);
        AssignUnits(*handler, "Interstitial", _InterstitialAdUnit, InterstitialAdId);
        AssignUnits(*handler, "Rewarded", _RewardedAdUnit, RewardedAdId);
        AssignUnits(*handler, "RewardedInterstital", _RewardedInterstitalAdUnit,
                    RewardedInterstitialAdId);
        std::string trimmed = TrimmedId(_AppOpenAdUnit.ANDROID);
        _AppOpenAdId = handler->AddOrUpdateKey("Admob_AppOpen_ANDROID", _AppOpenAdId, trimmed);
        _AppOpenAdUnit.ANDROID =
            handler->AddOrUpdateKey("Admob_AppOpen_ANDROID", _AppOpenAdUnit.ANDROID, trimmed);
    }
    PrintStatus("Remote Config AssignRemoteConfigValues assigned");
}

}  // namespace trundlo
