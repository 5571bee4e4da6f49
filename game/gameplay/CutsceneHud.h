#pragma once
// The HUD steps aside while a cutscene films the level (the intro, a viewpoint, the outro): the
// film has the screen, and the buttons on it have nothing to act on. The cutscenes' own skip
// buttons are not in `hud` and stay.
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

class CutsceneHud : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Node>> hud;

    void Start() override;
    void Update() override;

  private:
    void Show(bool shown);
    bool shown_ = true;
};

}  // namespace trundlo
