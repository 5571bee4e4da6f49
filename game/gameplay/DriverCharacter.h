#pragma once
// A driver figure that takes the look of the chosen driver when it is shown.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

class DriverCharacter : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Node>> _driver_Character;
    std::vector<std::string> _driver_Avatar;  // skeleton description names, by driver index
    engine::Ref<engine::Animator> _driver_Animator;

    void OnActivated() override { DriverCharacterONEnable(); }
    void DriverCharacterONEnable();
    std::string TypeName() const override { return "DriverCharacter"; }
};

}  // namespace trundlo
