#pragma once
// The first-run session, stage by stage, as a player walks it.
#include <vector>

#include "app/autoplay/Bot.h"

namespace app::autoplay {

// Splash, intro, profile flow, main panel, daily reward, the rewarded coin advert, the garage
// purchase and the chain down to level 0.
std::vector<Stage> MenuStages();
// From the gameplay scene's start to the win panel: walk to the truck, start the engine, drive
// the route.
std::vector<Stage> LevelRunStages();
// The level run, then the counted coins.
std::vector<Stage> GameplayStages();

}  // namespace app::autoplay
