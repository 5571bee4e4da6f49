#pragma once
// Fills a bar from empty while its object is shown, so a wait reads as progress.
#include "platform/engine/Engine.h"

namespace content {

class LoadingBarFill : public engine::Component {
  public:
    engine::Ref<engine::Image> bar;
    float duration = 2;  // seconds of game time, the length of the retry's wait

    void OnActivated() override;
    void Update() override;
};

}  // namespace content
