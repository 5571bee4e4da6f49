#pragma once
// On a trigger object: where the truck is put for the trailer manoeuvre, and what the trigger
// shows and hides.
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

class TruckPosition : public engine::Component {
  public:
    engine::Ref<engine::Node> truckposition;
    std::vector<engine::Ref<engine::Node>> objectOn;
    std::vector<engine::Ref<engine::Node>> objectoff;

    std::string TypeName() const override { return "TruckPosition"; }
};

}  // namespace trundlo
