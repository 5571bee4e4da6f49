#pragma once
// The level's route as a player drives it: walk to where the truck is boarded, drive through
// each checkpoint the world shows, then into the goal.
#include <string>

#include "app/autoplay/Bot.h"

namespace app::autoplay {

// Walks the on-foot character into the nearest trigger tagged `tag` until `untilPath` is on
// screen.
Action WalkInto(const std::string& tag, const std::string& untilPath);
// Drives the truck through the shown triggers tagged `tag`, nearest first, until none is left.
Action DriveThrough(const std::string& tag);
// Drives into the nearest trigger tagged `tag` until `untilPath` is on screen, then lets go.
Action DriveInto(const std::string& tag, const std::string& untilPath);

}  // namespace app::autoplay
