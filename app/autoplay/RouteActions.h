#pragma once
// The level's route as a player drives it: walk to where the truck is boarded, then drive the
// roads through the checkpoints and trailer hook-ups to the goal.
#include <string>

#include "app/autoplay/Bot.h"

namespace app::autoplay {

// Walks the on-foot character into the nearest trigger tagged `tag` until `untilPath` is on
// screen.
Action WalkInto(const std::string& tag, const std::string& untilPath);
// Drives the truck along the roads through every checkpoint and trailer hook-up into the goal,
// until `untilPath` is on screen, then lets go.
Action DriveRoute(const std::string& untilPath);

}  // namespace app::autoplay
