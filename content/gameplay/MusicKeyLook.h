#pragma once
// The music key shows whether the music plays: a note, or the note struck through while it is
// paused, so the player sees what a press will do.
#include <string>

#include "platform/engine/Engine.h"

namespace trundlo {
class GameManagar;
}

namespace content {

class MusicKeyLook : public engine::Component {
  public:
    engine::Ref<trundlo::GameManagar> game;
    engine::Ref<engine::Image> image;
    std::string playing, paused;  // the key's sprite in either state

    void Update() override;
    std::string TypeName() const override { return "MusicKeyLook"; }
};

}  // namespace content
