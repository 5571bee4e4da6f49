#pragma once
// Roads and scenery as a designer writes them in a level file. Positions are metres relative
// to the level's position.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace content {

// A road: a curve through `points` (a Catmull-Rom spline), `widths[i]` metres wide at point i.
// A bridge has railings in place of kerbs; a point's height makes a ramp.
struct RoadSpec {
    std::string name;
    std::vector<engine::Vector3> points;
    std::vector<float> widths;  // one per point
    bool kerbs = true;
    bool markings = true;
    bool bridge = false;
};

// A paved disc where roads meet; every road passing within `radius` joins there.
struct JunctionSpec {
    engine::Vector3 position;
    float radius = 8;
};

// A marked parking bay on the ground; the goal trigger stands inside it.
struct ParkingBaySpec {
    engine::Vector3 position;
    float yaw = 0;
    float width = 5, length = 13;
};

// One piece of scenery ("tree", "building", "fence", "parked_vehicle", "cone", "barrier",
// "lamp_post"), or a row of them scattered along a road.
struct SceneryItem {
    std::string kind;
    engine::Vector3 position;
    float yaw = 0;
    engine::Vector3 size;  // zero: the kind's own size
    bool solid = true;
    std::size_t source = 0;  // its place in the level file's scenery list
};

struct SceneryScatter {
    std::string kind;
    std::string along;          // the road's name
    float every = 15;           // metres between items
    float offset = 10;          // metres from the centre-line
    std::string side = "both";  // "left", "right" or "both"
    float jitter = 2;           // metres of seeded spread along and across
    unsigned seed = 1;
};

}  // namespace content
