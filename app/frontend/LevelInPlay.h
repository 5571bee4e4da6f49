#pragma once
// Whether a level is being played, which the driving controls and the page's screen wake-lock
// both follow.

namespace frontend {

// The gameplay scene is up and nothing holds it still (the pause, an advert's countdown, a
// full-screen advert).
bool LevelInPlay();

}  // namespace frontend
