#pragma once
// The first-run session, stage by stage, as a player walks it.
#include <vector>

#include "app/autoplay/Bot.h"

namespace app::autoplay {

// Splash, intro, profile flow, main panel, daily reward, the rewarded coin advert, the garage
// purchase and the chain down to level 0.
std::vector<Stage> MenuStages();
// Walk to the truck, start the engine, the checkpoints, the goal and the counted coins.
std::vector<Stage> GameplayStages();

}  // namespace app::autoplay
