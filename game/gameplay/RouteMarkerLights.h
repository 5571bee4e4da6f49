#pragma once
// How the route's markers show where the player is: a checkpoint's gate is dim until its
// checkpoint is the next one, blinks amber while it is, and stays lit green once it is passed
// (the checkpoint's volume hides then, the gate stays); the "get in" ring pulses.
#include "platform/engine/Engine.h"

namespace trundlo {

class GateLamp : public engine::Component {
  public:
    enum class State { Ahead, Next, Passed };

    engine::Ref<engine::Node> checkpoint;  // the checkpoint's trigger volume
    engine::Ref<engine::MeshShape> lamps;

    State state() const { return state_; }
    void Update() override;

  private:
    State state_ = State::Ahead;
    float clock_ = 0;
};

class MarkerPulse : public engine::Component {
  public:
    engine::Ref<engine::MeshShape> shape;
    engine::Color bright{0.55f, 1, 1, 1};
    float period = 1.2f;  // seconds

    void Update() override;

  private:
    float clock_ = 0;
};

}  // namespace trundlo
