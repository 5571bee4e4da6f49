#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// The scene's sun (or moon): a light from far off along the node's forward axis.
class Light : public Component {
  public:
    Color color = Color::White();
    float intensity = 1;
};

// A lamp's light from the node's place: a cone along the node's forward axis, or all round
// when `coneDegrees` is 0. It reaches `range` metres, fading to nothing there. Lamps shine
// only while the scene's lamps are lit (Atmosphere::lampsLit): by day they cost nothing.
class LampLight : public Component {
  public:
    Color color = Color::White();
    float intensity = 1;
    float range = 10;        // metres
    float coneDegrees = 0;   // half the cone's angle at its edge; 0: all round
    float softDegrees = 10;  // how far inside the edge the cone reaches full strength
    // Where only a few lamps can shine at once, the higher go first (a vehicle's own lamps
    // before the street's).
    int priority = 0;
    std::string TypeName() const override { return "LampLight"; }
};

}  // namespace engine
