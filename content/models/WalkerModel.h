#pragma once
// The walker as a jointed figure: head, torso, and arms and legs hung from shoulder and hip
// nodes. The limbs' materials ("limb_arm_left", "limb_leg_right", ...) let the walker swing
// them with the walker's pace.
#include "platform/engine/Math.h"
#include "platform/engine/Node.h"

namespace models {

// Adds the figure under `walker`, feet on its origin, facing +z, about 1.8 m tall.
void AddWalkerModel(engine::Node* walker, engine::Color shirt);

}  // namespace models
