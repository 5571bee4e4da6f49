#pragma once
// The street lamps a night level adds beside its roads: a pair at the corners of each
// junction and, where the level stands no lamp post of its own, a row along each road and one
// at the depot and at the parking. Each stands clear of the carriageways, its head over them.
#include <vector>

#include "content/gameplay/LevelFile.h"
#include "content/roads/RoadNetwork.h"

namespace content {

std::vector<SceneryItem> NightLamps(const LevelSpec& level, const RoadNetwork& network);

}  // namespace content
