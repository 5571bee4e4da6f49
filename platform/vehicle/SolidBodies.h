#pragma once
// What the kinematic driving model knows of solid things: the solid boxes that move with
// another body (traffic held where its flow puts it, another vehicle). It has no contact
// solver, so a car that would run into one stops instead; scenery without a body is left to
// real physics, as the scripted runs on this model expect.
#include "platform/engine/GroundBox.h"
#include "platform/engine/Physics.h"

namespace vehicle {

// The box's footprint with its node at `position` and `rotation` (scale as it is).
engine::GroundBox FootprintAt(const engine::BoxCollider& box, engine::Vector3 position,
                              engine::Quaternion rotation);
// Whether moving `own`'s node to `position`, `rotation` runs into the solid box of another
// body: into one it does not touch now, or deeper into one it does (backing out is allowed).
bool RunsIntoBody(const engine::BoxCollider& own, engine::Vector3 position,
                  engine::Quaternion rotation);

}  // namespace vehicle
