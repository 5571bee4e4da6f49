/*
 * Passes generated level text through the same reader and gameplay limits as a level file, then
 * turns the accepted level into a layout and the layout into nodes.
 */
#include "bench/LargestLevel.h"

#include "content/gameplay/GeneratedLevel.h"
#include "content/gameplay/LevelCatalog.h"
#include "platform/engine/Engine.h"

namespace bench {

std::shared_ptr<const content::LevelLayout> BuildLargestLevel(benchmark::State& state) {
    engine::Log::SetStdout(false);
    auto file = content::ReadLevelText("largest.json", content::GeneratedLevelText(),
                                       content::GameplayLevelLimits());
    if (!file.level) {
        state.SkipWithError("the largest allowed level was refused");
        return nullptr;
    }
    auto layout = content::MakeLevelLayout(*file.level);
    // Nothing here clears the world first; BM_LargestLevelFrame resets it before calling.
    content::BuildLevelLayout(engine::Node::Create("Level"), layout);
    return layout;
}

}  // namespace bench
