#pragma once
// The ad gate: decides per placement key whether an advert may be requested now, from the
// remote values loaded when it is enabled, the global switch and a cooldown between
// interstitial placements that runs in real time. It also owns the notice that no advert
// is available.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"

namespace trundlo {

class RemoteHandlingAds : public engine::Component {
  public:
    RemoteHandlingAds();

    // The gate that was enabled last.
    static engine::Ref<RemoteHandlingAds> instance;

    engine::Ref<engine::Node> AdNOshow;
    std::map<std::string, std::string, std::less<>> adStatus;
    float globalAdCountdown = 0;
    float adCountdownTime = 30.0f;
    std::set<std::string, std::less<>> adsWithCooldown;

    void OnActivated() override;
    void Update() override;

    bool CanShowAd(std::string_view adKey);
    // Whether adKey names a placement of the key table; logs a warning naming it when not (a
    // misspelt key could never be configured, so it would silently show nothing). "ads_timer"
    // is the cooldown duration, never a placement.
    static bool IsPlacementKey(std::string_view adKey);
    void AdNotShow();

  private:
    void LoadRemoteConfig();
    engine::Task ShowPanelAd();
};

}  // namespace trundlo
