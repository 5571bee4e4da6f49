// Checks of a level's layout against its roads: what a designer cannot see in the numbers.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/gameplay/LevelFileReader.h"
#include "content/gameplay/LevelLayout.h"
#include "content/roads/RoadNetwork.h"
#include "content/roads/Scenery.h"
#include "content/roads/StartYard.h"

namespace content::levelfile {

namespace {

// How far off a carriageway a checkpoint, spawn or goal may stand: a truck's half width.
constexpr float kOffRoadSlack = 1.5f;

// One decimal is enough for a report. snprintf writes at most 32 bytes with the closing zero, so a
// huge value is cut short and does not overrun the buffer.
std::string Metres(float m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(m));
    return text;
}

// Whether `p` lies inside the bay's rectangle with `margin` metres to spare.
bool InsideBay(const ParkingBaySpec& bay, engine::Vector3 p, engine::Vector3 halfSize) {
    // Turning the offset back by the bay's yaw puts it in the bay's own axes: x across its width,
    // z along its length. Height plays no part in the test.
    engine::Vector3 local = engine::Quaternion::FromAngles(0, -bay.yaw, 0) * (p - bay.position);
    // The centimetre allows for rounding, so a goal exactly as wide as its bay still fits: width
    // 4, half size 2 and local x 0 give 2 <= 2.01.
    return std::fabs(local.x) + halfSize.x <= bay.width * 0.5f + 0.01f &&
           std::fabs(local.z) + halfSize.z <= bay.length * 0.5f + 0.01f;
}

// The truck's reach from its middle on the ground (the longest truck is 10 m), and the walker's.
constexpr float kTruckReach = 5.2f;
constexpr float kWalkerReach = 0.8f;

// Whether two rectangles on the ground overlap (their edges' directions are the only axes that
// can part them).
bool Overlap(const PavedArea& a, const PavedArea& b) {
    // The four corners in level coordinates. Their height comes along from the position, but the
    // spans below read only x and z.
    auto corners = [](const PavedArea& r) {
        engine::Quaternion turn = engine::Quaternion::FromAngles(0, r.yaw, 0);
        float x = r.width / 2, z = r.length / 2;
        std::vector<engine::Vector3> out;
        for (engine::Vector3 c : {engine::Vector3{-x, 0, -z}, engine::Vector3{x, 0, -z},
                                  engine::Vector3{x, 0, z}, engine::Vector3{-x, 0, z}})
            out.push_back(r.position + turn * c);
        return out;
    };
    auto ca = corners(a), cb = corners(b);
    for (const PavedArea* r : {&a, &b}) {
        engine::Quaternion turn = engine::Quaternion::FromAngles(0, r->yaw, 0);
        for (engine::Vector3 axis :
             {turn * engine::Vector3{1, 0, 0}, turn * engine::Vector3{0, 0, 1}}) {
            // The stretch of the axis that the corners cover. The huge starting values give way to
            // the first corner measured.
            auto span = [&](const std::vector<engine::Vector3>& cs) {
                float lo = 1e30f, hi = -1e30f;
                for (engine::Vector3 c : cs) {
                    float d = c.x * axis.x + c.z * axis.z;
                    lo = std::min(lo, d);
                    hi = std::max(hi, d);
                }
                return std::pair{lo, hi};
            };
            auto [alo, ahi] = span(ca);
            auto [blo, bhi] = span(cb);
            // One axis with a gap proves the rectangles apart. Touching edges count as a gap:
            // spans 0 to 5 and 5 to 9 do not overlap.
            if (ahi <= blo || bhi <= alo) return false;
        }
    }
    return true;
}

// The start yard: the spawns inside it and clear of its props, no road through it but the one
// that leaves by its gate, no junction, river or placed scenery on it.
void CheckStartYard(Reader& r, const LevelSpec& level) {
    const StartYardSpec& yard = level.start;
    const PavedArea ground = YardGround(yard);
    auto spawn = [&](const Placement& at, const std::string& field, float reach) {
        // The distance is negative inside the yard, so the point must be at least `reach` in from
        // the edge: for the truck's 5.2 m, -6 passes and -5 is reported. The props are measured
        // only once this holds, so a spawn gets one report at most.
        if (DistanceOutside(ground, at.position) > -reach)
            r.Problem(field + ".position", "does not stand inside the start yard");
        else if (float d = DistanceToYardProps(yard, at.position); d < reach)
            r.Problem(field + ".position",
                      "stands on the start yard's props (" + Metres(d) + " from them)");
    };
    spawn(level.truckSpwaner, "truckSpwaner", kTruckReach);
    // A file that does not place its start keeps its walker where it stood, unless a prop of
    // the yard put round the truck stands there.
    if (yard.placed || DistanceOutside(ground, level.characterSpwaner.position) < 0)
        spawn(level.characterSpwaner, "characterSpwaner", kWalkerReach);
    // Set once some road has an end in the yard. Whether that road keeps to the gate is tested
    // sample by sample below.
    bool gateRoad = false;
    for (std::size_t i = 0; i < level.roads.size(); ++i) {
        std::vector<RoadSample> line = SampleCentreLine(level.roads[i]);
        // Without samples there is no front or back to read.
        if (line.empty()) continue;
        bool endsInside = DistanceOutside(ground, line.front().position) <= 0 ||
                          DistanceOutside(ground, line.back().position) <= 0;
        gateRoad = gateRoad || endsInside;
        for (const RoadSample& s : line) {
            engine::Vector3 local = LevelToYard(yard, s.position);
            float h = s.width / 2;
            // The yard's rectangle is grown by half the road's width, so a sample is passed over
            // only when its carriageway lies clear of the yard along one of the yard's axes.
            if (std::fabs(local.x) > kYardWidth / 2 + h || std::fabs(local.z) > kYardLength / 2 + h)
                continue;
            // A road with no end inside fails at its first sample that touches the yard. One that
            // ends inside must keep its full width within the gate and reach no more than 2 m
            // behind the yard's road start. An 8 m wide road running 1 m off the middle needs 1 +
            // 4 = 5 m to that side, so a gate of at least 10 m.
            if (!endsInside || std::fabs(local.x) + h > kYardGateWidth / 2 ||
                local.z < YardRoadStart().z - 2) {
                r.Problem("start.position",
                          "the start yard stands on the road \"" + level.roads[i].name + "\"" +
                              (endsInside ? ", which must leave it by its gate" : ""));
                // One report is enough for a road; its next samples would mostly repeat it.
                break;
            }
        }
    }
    if (!gateRoad)
        r.Problem(yard.placed ? "start.position" : "start",
                  std::string("no road leaves the start yard") +
                      (yard.placed ? "" : " round the truck's spawn") + " by its gate");
    for (std::size_t i = 0; i < level.junctions.size(); ++i) {
        const JunctionSpec& j = level.junctions[i];
        // The junction is a circle: it reaches the yard when its middle is nearer to the edge than
        // its radius.
        if (DistanceOutside(ground, j.position) < j.radius)
            r.Problem(Item("junctions", i) + "position", "the junction is in the start yard");
    }
    for (std::size_t i = 0; i < level.objects.size(); ++i) {
        const LevelObject& o = level.objects[i];
        // Only the object's footprint counts, its x and z size turned by its yaw; its height is
        // ignored.
        if (!Overlap(ground, {o.at.position, o.at.yaw, o.size.x, o.size.z})) continue;
        // Water is reported even when it is neither solid nor active, while other objects must be
        // both to be in the way.
        if (o.look == "water")
            r.Problem("start.position", "the start yard stands in the water \"" + o.name + "\"");
        else if (o.solid && o.active)
            r.Problem(Item("objects", i) + "position",
                      "the solid object \"" + o.name + "\" stands in the start yard");
    }
    // `item.source` is the entry's index in the file, not in this list. Rows along a road are read
    // into another list, so if entry 0 is such a row, entry 1 may come first here.
    for (const SceneryItem& item : level.scenery)
        if (DistanceOutside(ground, item.position) < SceneryRadius(item))
            r.Problem(Item("scenery", item.source) + "position",
                      "a " + item.kind + " stands in the start yard");
}

}  // namespace

// Without roads there is nothing to measure against, so every check here is skipped, the start
// yard's too. The checks hand what they find to the reader and carry on, so one pass can report
// several faults.
void CheckLayout(Reader& r, const LevelSpec& level) {
    if (level.roads.empty()) return;
    CheckStartYard(r, level);
    RoadNetwork network(level.roads, level.junctions, PavedAreasOf(level));
    engine::Vector3 spawn = level.truckSpwaner.position;
    // Cleared when the truck starts off the road. The route checks are then left out, so one
    // misplaced spawn is not reported again for each checkpoint and goal.
    bool spawnOnRoad = true;
    if (float off = network.DistanceOffRoad(spawn); off > kOffRoadSlack) {
        r.Problem("truckSpwaner.position", "off every road (" + Metres(off) + " from the nearest)");
        spawnOnRoad = false;
    }
    auto reachable = [&](engine::Vector3 p, const std::string& field, const std::string& what) {
        // A point off the road is reported for that alone; its route is not looked for.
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
        // Only the goal must be on a road and within reach; triggers with other tags may stand
        // anywhere.
        if (t.tag != "CompleteLevel") continue;
        reachable(t.at.position, Item("triggers", i) + "position", "the goal");
        if (level.parking && !InsideBay(*level.parking, t.at.position, t.size * 0.5f))
            r.Problem(Item("triggers", i) + "size",
                      "the goal \"" + t.name + "\" does not stand inside the parking bay");
    }
    // No slack here, unlike the spawn and checkpoints: the bay's middle must be on the road
    // itself.
    if (level.parking && network.DistanceOffRoad(level.parking->position) > 0)
        r.Problem("parking.position", "the bay is not on a road");
    for (const SceneryItem& item : level.scenery) {
        if (!item.solid ||
            DistanceOutside(YardGround(level.start), item.position) < SceneryRadius(item))
            continue;  // (one in the yard is told above)
        float radius = SceneryRadius(item);
        // The item's circle reaches the carriageway when its middle is less than its radius away:
        // with a radius of 1 m, 0.6 m off the road is reported and 1.2 m is not.
        if (network.DistanceOffRoad(item.position, RoadNetwork::kNoRoad, radius) < radius)
            r.Problem(Item("scenery", item.source) + "position",
                      "a solid " + item.kind + " stands on the road, in the truck's way");
    }
}

}  // namespace content::levelfile
