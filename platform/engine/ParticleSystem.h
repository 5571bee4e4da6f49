#pragma once
// A particle effect, as state: playing or not, how dense, and what falls.
#include <cstdint>

#include "platform/engine/Component.h"

namespace engine {

enum class ParticleKind : uint8_t { Dust, Rain, Leaves };

class ParticleSystem : public Component {
  public:
    bool playOnInit = true;
    float emissionRate = 50;
    ParticleKind kind = ParticleKind::Dust;  // rain also wets the world it falls on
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
