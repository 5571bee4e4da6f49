#pragma once
// The most a level file may hold, checked before it is read into a level or built.
#include <cstddef>

namespace content {

struct LevelBudgets {
    std::size_t roads = 32;
    std::size_t pointsPerRoad = 400;
    int roadMetres = 10000;  // all roads together, along their points
    std::size_t junctions = 32;
    std::size_t sceneryItems = 500;      // placed one by one
    std::size_t scatteredPieces = 4000;  // what the scenery rows would place, all together
    std::size_t checkpoints = 64;
    std::size_t objects = 1000;
    std::size_t triggers = 200;
    std::size_t cutscenes = 64;
    std::size_t signs = 200;
    std::size_t footprints = 64;
    // What the sizes of the objects and placed buildings make: a model's detail (containers,
    // their ribs, a trailer's ribs, a guide's rungs, a building's storeys of windows) grows with
    // its size, so sizes a file may give are bounded by the triangles they make, all together.
    std::size_t modelTriangles = 1'000'000;
};

inline constexpr LevelBudgets kLevelBudgets{};
// How far from the level's position a road point may lie, across.
inline constexpr float kRoadReach = 5000;
// The closest spacing a scenery row may ask for, in metres.
inline constexpr float kShortestScatterSpacing = 2;

}  // namespace content
