#pragma once
// On the walker and on each truck: reacts to the level's tagged trigger volumes and shows the
// chosen driver and character once the player is in the truck.
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

class PlayerHendle : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Node>> character;
    std::vector<engine::Ref<engine::Node>> drivercharacter;
    engine::Ref<engine::Node> containerObject;
    std::vector<engine::Ref<engine::Node>> containerType;

    void OnActivated() override;
    void OnDeactivated() override;
    void actiavtecharacterHandle();
    void OnVolumeEnter(engine::Collider& other) override;
    void OnVolumeLeave(engine::Collider& other) override;
    engine::Task ContainerOn(engine::Ref<engine::Node> objects, float timer);
    void ContainerON();

    // The tags this handler acts on, for the level checker.
    static const std::vector<std::string>& KnownTags();

    std::string TypeName() const override { return "PlayerHendle"; }

  private:
    int listener_ = 0;
};

}  // namespace trundlo
