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

// Paved ground flush with the carriageway: a start yard, a parking bay's apron. A road that
// begins or ends on it runs into it; it counts as road to whatever asks where the road is.
struct PavedArea {
    engine::Vector3 position;  // its middle
    float yaw = 0;             // degrees; its length runs along the turned +z
    float width = 0, length = 0;
};

// Where a level starts: a yard of a kind ("depot", "farm", "quarry", "sawmill"), its middle and
// the heading out through its gate (its +z side).
struct StartYardSpec {
    std::string kind = "depot";
    engine::Vector3 position;
    float yaw = 0;
    // False: put round the truck's spawn, for a file that does not say where it starts.
    bool placed = false;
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
