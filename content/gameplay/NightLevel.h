#pragma once
// On the root of a night level's copy: while it plays, every weather shows its night sky (the
// lamps lit), under the level's moon. When the level goes, the weather's day sky comes back,
// so the menu after it is not left in the dark.
#include "platform/engine/Component.h"

namespace engine {
class Node;
}

namespace content {

class NightLevel : public engine::Component {
  public:
    void Start() override;
    void OnRemoved() override;
    std::string TypeName() const override { return "NightLevel"; }
};

// The night's parts under a level's root: this component and the moon.
void AddNight(engine::Node* levelRoot);

}  // namespace content
