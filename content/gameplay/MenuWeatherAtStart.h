#pragma once
// Scene binding: the weather picked in the menu (free there) is the weather the run starts
// with; the gameplay screen's own weather buttons then follow their advert rule.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace trundlo {
class GameManagar;
}

namespace content {

class MenuWeatherAtStart : public engine::Component {
  public:
    engine::Ref<trundlo::GameManagar> controller;
    void Start() override;
    std::string TypeName() const override { return "MenuWeatherAtStart"; }
};

}  // namespace content
