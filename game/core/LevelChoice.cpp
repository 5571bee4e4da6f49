/*
 * Stores a chosen mode and level; every mode except 2 shares CurrentLevel.
 */
#include "game/core/LevelChoice.h"

namespace _Scripts {

void ChooseLevel(DataManager& data, int mode, int level) {
    data.CurrentMode(mode);
    if (mode == 2)
        data.SecCurrentLevel(level);
    else
        data.CurrentLevel(level);
}

}  // namespace _Scripts
