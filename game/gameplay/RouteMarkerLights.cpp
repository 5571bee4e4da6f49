/*
 * Both components recolour a mesh from a clock that adds up the frame deltas. GateLamp infers its
 * state by watching the checkpoint node become active and then inactive.
 */
#include "game/gameplay/RouteMarkerLights.h"

#include <cmath>

namespace trundlo {

using namespace engine;

void GateLamp::Update() {
    clock_ += Time::Delta();
    Node* cp = checkpoint.get();
    if (cp && cp->isActive())
        state_ = State::Next;
    else if (state_ == State::Next)
        state_ = State::Passed;  // shown, then hidden: the truck went through
    MeshShape* shape = lamps.get();
    if (!shape) return;
    switch (state_) {
        case State::Ahead:
            shape->color = {0.35f, 0.35f, 0.35f, 1};
            break;
        case State::Next: {
            // Bright for 0.5 of each 0.8: a clock of 1.0 leaves 0.2, bright; 1.4 leaves 0.6, dim.
            bool on = std::fmod(clock_, 0.8f) < 0.5f;
            shape->color = on ? Color{1, 0.75f, 0.1f, 1} : Color{0.55f, 0.4f, 0.1f, 1};
            break;
        }
        case State::Passed:
            shape->color = {0.2f, 1, 0.35f, 1};
            break;
    }
}

void MarkerPulse::Update() {
    clock_ += Time::Delta();
    MeshShape* s = shape.get();
    if (!s || period <= 0) return;
    // k swings between 0.3 and 1, peaking a quarter of the way into each period.
    float k = 0.65f + 0.35f * std::sin(clock_ / period * 6.2831853f);
    s->color = {bright.r * k, bright.g * k, bright.b * k, bright.a};
}

}  // namespace trundlo
