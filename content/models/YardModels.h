#pragma once
// The buildings, heaps and fences of a level's start yard, built from parts into the yard's one
// mesh. Each prop fills the box it is given (its foot's middle at `at`, `size` across in the
// yard's space); a prop with a front (a door, an open side) turns it to `front` (+1: +x, -1: -x),
// the yard's lane.
#include "content/models/PartMeshBuilder.h"

namespace models {

enum class YardProp {
    Workshop,    // a shed with two roller doors and a sign band
    FuelIsland,  // two pumps on a kerbed island under a canopy
    Cabin,       // a site or yard office with windows and a door
    Pallets,     // stacked pallets and oil drums
    Barn,        // a red barn with a gabled roof and a big door
    Silo,        // a round silo with a domed cap
    HayBales,    // round bales lying in a row
    Stones,      // a heap of broken stone
    Logs,        // a pile of logs lying along the yard
    TimberShed,  // an open-sided shed on posts with planks stacked under it
};

enum class YardFence {
    ChainLink,  // posts and three wire rails
    Rails,      // a farm's wooden post and rail
    Blocks,     // concrete blocks in a row
    Boards,     // close wooden boards
};

void AddYardProp(PartMeshBuilder& b, YardProp prop, engine::Vector3 at, engine::Vector3 size,
                 float front);
// A run of fence on the ground from `from` to `to`.
void AddYardFence(PartMeshBuilder& b, YardFence fence, engine::Vector3 from, engine::Vector3 to);
// The fence's height, for its colliders.
float YardFenceHeight(YardFence fence);

}  // namespace models
