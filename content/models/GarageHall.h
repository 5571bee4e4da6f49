#pragma once
// The menu's garage hall, built in code: a concrete floor with bay markings, brick walls with
// windows, steel columns and roof trusses, ceiling lamps, a roller door and a workbench.
#include "platform/engine/Math.h"
#include "platform/engine/Node.h"

namespace models {

// Adds the hall under `parent`, centred on `centre` on the ground, its open side facing -z.
void AddGarageHall(engine::Node* parent, engine::Vector3 centre);

}  // namespace models
