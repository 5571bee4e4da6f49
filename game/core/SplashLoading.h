#pragma once
// The splash screen that, besides filling its loading bar, brings the app's services up in
// a fixed order: remote configuration at 2 s, the ad gate at 4 s, the app-open check at 5 s.
#include "game/core/Splash.h"
#include "platform/engine/Engine.h"

namespace trundlo {

class RemoteHandlingAds;

class SplashLoading : public Splash {
  public:
    // Inactive until the start-up sequence activates it.
    engine::Ref<engine::Node> remoteConfigure;
    // Disabled until the start-up sequence enables it.
    engine::Ref<RemoteHandlingAds> remoteHandlingAds;

    void OnActivated() override;

  private:
    engine::Task DelyScen();
    engine::WaitGame dely{2};
};

}  // namespace trundlo
