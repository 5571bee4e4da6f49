#pragma once
// Once a frame, before the world steps: our on-screen driving controls show while a level is
// played and the scene brings none of the kit's own; they step, and with a tilt source in
// -1..1 (a controller's stick, or the pointer's place across the screen) say how to drive.
#include "app/frontend/OnScreenControls.h"

namespace frontend {

// A level is being played: the gameplay scene is up and nothing holds it still (the pause,
// an advert's countdown, a full-screen advert). The page keeps the screen awake by it.
bool LevelInPlay();

ControlOutput StepPlayControls(OnScreenControls& controls, float realDt, float tilt);

}  // namespace frontend
