#pragma once
// Watches the device's network reachability and shows the no-internet panel while there is
// none. No server is contacted: any way out (local network or mobile data) counts as online.
#include "platform/engine/Engine.h"

namespace trundlo {

class Internet : public engine::Component {
  public:
    engine::Ref<engine::Node> noInternetPanel;
    engine::Ref<engine::Node> loadingBar;
    float checkInterval = 5;
    bool isCurrentlyConnected = true;
    engine::SequenceId checkRoutine;

    void Start() override;
    void CheckConnection();
    // The retry button's handler.
    void Retry();

  private:
    engine::Task CheckLoop();
    engine::Task ManualCheck();
};

}  // namespace trundlo
