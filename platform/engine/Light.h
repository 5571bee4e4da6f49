/*
 * Describes a light component with a colour and an intensity, white and 1 by default.
 */
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Light : public Component {
  public:
    Color color = Color::White();
    float intensity = 1;
};

}  // namespace engine
