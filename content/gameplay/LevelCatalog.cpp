/*
 * Turns the numbered level files of both modes into templates, one slot per index. The counts come
 * from the menu data, the limits from the scene's music, containers and trigger tags, and LoadMode
 * reads and checks each file against those limits. Problems of both modes gather in one list,
 * which is logged as errors once everything has been read.
 */
#include "content/gameplay/LevelCatalog.h"

#include <cstdio>

#include "content/gameplay/GameplayAssets.h"
#include "content/gameplay/LevelTemplate.h"
#include "content/menu/MenuData.h"
#include "content/scenes/Scenes.h"
#include "game/gameplay/PlayerHendle.h"
#include "platform/engine/Log.h"

namespace content {

std::string LevelFilePath(const std::string& levelsDir, int mode, int index) {
    char name[64];
    // Mode 1 with index 7 gives "/mode1/level_07.json"; the index is counted from 0.
    std::snprintf(name, sizeof name, "/mode%d/level_%02d.json", mode, index);
    return levelsDir + name;
}

LevelLimits GameplayLevelLimits() {
    LevelLimits limits;
    // These sizes become the ranges of musicIndex and cintainerindex: a list of 6 allows 0 to 5.
    limits.musicTracks = static_cast<int>(MusicTrackNames().size());
    limits.containerTypes = static_cast<int>(ContainerNames().size());
    limits.triggerTags = trundlo::PlayerHendle::KnownTags();
    return limits;
}

namespace {

std::vector<engine::TemplateRef> LoadMode(const std::string& levelsDir, int mode, int count,
                                          const LevelLimits& limits,
                                          std::vector<std::string>& problems) {
    std::vector<engine::TemplateRef> levels;
    for (int i = 0; i < count; ++i) {
        LevelFileResult file = ReadLevelFile(LevelFilePath(levelsDir, mode, i), limits);
        for (auto& p : file.problems) problems.push_back(p);
        // Unknown fields and warnings only reach the log; neither empties the slot.
        if (!file.unknownFields.empty()) engine::Log::Warning("Level file: " + file.unknownFields);
        for (auto& w : file.warnings) engine::Log::Warning("Level file: " + w);
        // A refused file still takes up a slot, as a null template. Skipping it would shift every
        // later level to a wrong index.
        levels.push_back(
            file.level ? MakeLevelTemplate("Level" + std::to_string(mode) + "_" + std::to_string(i),
                                           *file.level)
                       : nullptr);
    }
    return levels;
}

}  // namespace

LevelCounts ContentLevelCounts() {
    MenuData data;
    ReadLevelsFile(std::string(ContentDir()) + "/data/menu", data);
    return {data.levelCount, data.secondLevelCount};
}

LevelCatalog LoadContentLevels() {
    return LoadLevelCatalog(std::string(ContentDir()) + "/levels", ContentLevelCounts());
}

LevelCatalog LoadLevelCatalog(const std::string& levelsDir, LevelCounts counts) {
    LevelCatalog catalog;
    LevelLimits limits = GameplayLevelLimits();
    catalog.modeOne = LoadMode(levelsDir, 1, counts.modeOne, limits, catalog.problems);
    catalog.modeTwo = LoadMode(levelsDir, 2, counts.modeTwo, limits, catalog.problems);
    for (auto& p : catalog.problems) engine::Log::Error("Level file refused: " + p);
    return catalog;
}

}  // namespace content
