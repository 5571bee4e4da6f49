#pragma once
// A particle effect, as state: playing or not, and how dense.
#include "platform/engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    bool playOnInit = true;
    float emissionRate = 50;
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_ && isLive(); }
    void Init() override {
        if (playOnInit) playing_ = true;
    }

  private:
    bool playing_ = false;
};

}  // namespace engine
