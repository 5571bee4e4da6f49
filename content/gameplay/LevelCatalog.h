#pragma once
// The shipped levels of both modes, read and checked from content/levels, as many as the menu's
// levels.json gives for each mode. A file with a problem leaves an empty slot, so the level
// count and indices stay as designed and the run falls back to level 0 of its mode.
#include <string>
#include <vector>

#include "content/gameplay/LevelFile.h"
#include "platform/engine/Template.h"

namespace content {

struct LevelCounts {
    int modeOne = 0, modeTwo = 0;
    int of(int mode) const { return mode == 2 ? modeTwo : modeOne; }
};
// The counts levels.json of the content folder (ContentDir) gives.
LevelCounts ContentLevelCounts();

struct LevelCatalog {
    std::vector<engine::TemplateRef> modeOne, modeTwo;
    std::vector<std::string> problems;
};

// "<levelsDir>/mode<M>/level_<NN>.json"
std::string LevelFilePath(const std::string& levelsDir, int mode, int index);
// What a level of the gameplay scene may use: its music tracks, container types and trigger tags.
LevelLimits GameplayLevelLimits();
// Reads every level file; logs each problem as an error.
LevelCatalog LoadLevelCatalog(const std::string& levelsDir, LevelCounts counts);
// The content folder's levels, as many as its levels.json gives.
LevelCatalog LoadContentLevels();

}  // namespace content
