#pragma once
// A label that shows what another label shows, every frame: a panel that covers the screen
// can carry the balance the panel under it counts up.
#include "platform/engine/Engine.h"

namespace content {

class LabelEcho : public engine::Component {
  public:
    engine::Ref<engine::Text> source;

    void Update() override {
        engine::Text* shown = node()->Get<engine::Text>();
        if (!source || !shown || shown->text == source->text) return;
        shown->text = source->text;
    }
};

}  // namespace content
