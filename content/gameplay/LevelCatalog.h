#pragma once
// The shipped levels of both modes, read and checked from content/levels. A file with a
// problem leaves an empty slot, so the level count and indices stay as designed and the run
// falls back to level 0 of its mode.
#include <string>
#include <vector>

#include "content/gameplay/LevelFile.h"
#include "platform/engine/Template.h"

namespace content {

constexpr int kModeOneLevelCount = 12;
constexpr int kModeTwoLevelCount = 6;

struct LevelCatalog {
    std::vector<engine::TemplateRef> modeOne, modeTwo;
    std::vector<std::string> problems;
};

// "<levelsDir>/mode<M>/level_<NN>.json"
std::string LevelFilePath(const std::string& levelsDir, int mode, int index);
// What a level of the gameplay scene may use: its music tracks, container types and trigger tags.
LevelLimits GameplayLevelLimits();
// Reads every level file; logs each problem as an error.
LevelCatalog LoadLevelCatalog(const std::string& levelsDir);

}  // namespace content
