#pragma once
// Sits on a button that offers a rewarded advert: the button stays locked, its decorations
// hidden, until a rewarded advert can be shown.
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

class RewardReadyCheck : public engine::Component {
  public:
    engine::Ref<engine::Button> RewardedBtn;
    float RecheckTime = 2.0f;
    // The button's object first, then all its descendants (inactive ones too), depth first.
    std::vector<engine::Ref<engine::Node>> heirarchy;

    void Init() override;
    void OnActivated() override;
    void OnDeactivated() override;

  private:
    engine::Task CheckIfRewardReady();
    bool RewardReady();
    bool ButtonHasChildren() const;
    // The missing rewarded unit is reported once per enabling, not at every check.
    bool missingUnitReported_ = false;
};

}  // namespace trundlo
