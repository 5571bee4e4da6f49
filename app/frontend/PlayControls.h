#pragma once
// Once a frame, before the world steps: our on-screen driving controls show while a level is
// played and the scene brings none of the kit's own; they step, and with a tilt source in
// -1..1 (a controller's stick, or the pointer's place across the screen) say how to drive.
#include "app/frontend/OnScreenControls.h"

namespace frontend {

ControlOutput StepPlayControls(OnScreenControls& controls, float realDt, float tilt);

}  // namespace frontend
