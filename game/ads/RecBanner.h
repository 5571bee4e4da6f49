#pragma once
// Sits on a panel that carries the rectangle banner: asks for it a moment after the panel
// opens, and hides it when the panel closes.
#include "platform/engine/Engine.h"

namespace trundlo {

class RecBanner : public engine::Component {
  public:
    float dely = 0;

    void OnActivated() override;
    void OnDeactivated() override;

  private:
    engine::Task RecBannerON();
};

}  // namespace trundlo
