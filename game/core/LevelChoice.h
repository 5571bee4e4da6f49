#pragma once
// Choosing a level to play: each mode keeps its own progress, so the level goes into the field of
// the chosen mode (mode 2's in SecCurrentLevel, mode 1's in CurrentLevel).
#include "game/core/DataManager.h"

namespace _Scripts {

// Stores `mode` as the current mode and `level` as that mode's level.
void ChooseLevel(DataManager& data, int mode, int level);

}  // namespace _Scripts
