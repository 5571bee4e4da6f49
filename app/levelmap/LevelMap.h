#pragma once
// The designer's map of a level: its roads, scenery, checkpoints, triggers, spawns and goal
// drawn from above into a PNG, so a layout can be seen without driving it.
#include <iosfwd>
#include <string>

namespace app::levelmap {

struct LevelMapRequest {
    int mode = 1;
    int level = 0;
    std::string file;  // the PNG to write
};

// Draws the shipped level; 0 on success, 1 with the reasons on `err` (a level file with
// problems, a level that does not exist, a file that cannot be written).
int DrawLevelMap(const LevelMapRequest& request, std::ostream& out, std::ostream& err);

}  // namespace app::levelmap
