// Checks of a level's layout against its roads: what a designer cannot see in the numbers.
#include <cmath>
#include <cstdio>

#include "content/gameplay/LevelFileReader.h"
#include "content/roads/RoadNetwork.h"
#include "content/roads/Scenery.h"

namespace content::levelfile {

namespace {

// How far off a carriageway a checkpoint, spawn or goal may stand: a truck's half width.
constexpr float kOffRoadSlack = 1.5f;

std::string Metres(float m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(m));
    return text;
}

// Whether `p` lies inside the bay's rectangle with `margin` metres to spare.
bool InsideBay(const ParkingBaySpec& bay, engine::Vector3 p, engine::Vector3 halfSize) {
    engine::Vector3 local = engine::Quaternion::FromAngles(0, -bay.yaw, 0) * (p - bay.position);
    return std::fabs(local.x) + halfSize.x <= bay.width * 0.5f + 0.01f &&
           std::fabs(local.z) + halfSize.z <= bay.length * 0.5f + 0.01f;
}

}  // namespace

void CheckLayout(Reader& r, const LevelSpec& level) {
    if (level.roads.empty()) return;
    RoadNetwork network(level.roads, level.junctions);
    engine::Vector3 spawn = level.truckSpwaner.position;
    bool spawnOnRoad = true;
    if (float off = network.DistanceOffRoad(spawn); off > kOffRoadSlack) {
        r.Problem("truckSpwaner.position", "off every road (" + Metres(off) + " from the nearest)");
        spawnOnRoad = false;
    }
    auto reachable = [&](engine::Vector3 p, const std::string& field, const std::string& what) {
        if (float off = network.DistanceOffRoad(p); off > kOffRoadSlack) {
            r.Problem(field, "off every road (" + Metres(off) + " from the nearest)");
            return;
        }
        if (spawnOnRoad && network.Route(spawn, p).empty())
            r.Problem(field, what + " cannot be reached from the truck spawn along the roads");
    };
    for (std::size_t i = 0; i < level.checkpoints.size(); ++i)
        reachable(level.checkpoints[i].at.position, Item("checkpoints", i) + "position",
                  "the checkpoint");
    for (std::size_t i = 0; i < level.triggers.size(); ++i) {
        const TriggerSpec& t = level.triggers[i];
        if (t.tag != "CompleteLevel") continue;
        reachable(t.at.position, Item("triggers", i) + "position", "the goal");
        if (level.parking && !InsideBay(*level.parking, t.at.position, t.size * 0.5f))
            r.Problem(Item("triggers", i) + "size",
                      "the goal \"" + t.name + "\" does not stand inside the parking bay");
    }
    if (level.parking && network.DistanceOffRoad(level.parking->position) > 0)
        r.Problem("parking.position", "the bay is not on a road");
    for (const SceneryItem& item : level.scenery) {
        if (!item.solid) continue;
        float radius = SceneryRadius(item);
        if (network.DistanceOffRoad(item.position, RoadNetwork::kNoRoad, radius) < radius)
            r.Problem(Item("scenery", item.source) + "position",
                      "a solid " + item.kind + " stands on the road, in the truck's way");
    }
}

}  // namespace content::levelfile
