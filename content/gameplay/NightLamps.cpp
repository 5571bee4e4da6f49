/*
 * Works out where a night level needs extra street lamps and returns them as scenery items,
 * leaving the level itself unchanged. Junction corners come first and are lit on every night
 * level; the rows along roads and the lamps by the truck and parking are added only when the level
 * has no lamp posts of its own. Single lamps are found by stepping outwards until a spot is clear
 * of the roads, while rows go through the scenery scatter.
 */
#include "content/gameplay/NightLamps.h"

#include <algorithm>
#include <cmath>

#include "content/roads/Scenery.h"

namespace content {

using namespace engine;

namespace {

constexpr float kClearance = 1.5f;  // metres from the post to the carriageway's edge
constexpr float kRowEvery = 40;     // metres between the lamps of an added row

float HeadingTo(Vector3 from, Vector3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * math::kDegreesPerRadian;
}

// The first place out along `way` from `from` that stands clear of the roads, its head turned
// back to `from`; none within a few steps.
std::optional<SceneryItem> LampOutFrom(Vector3 from, Vector3 way, float start,
                                       const RoadNetwork& network) {
    // Six tries, 1.5 m apart: from a start of 3 m the last is 10.5 m out. A crowded spot gets no
    // lamp rather than one in the road.
    for (int step = 0; step < 6; ++step) {
        Vector3 at = from + way * (start + 1.5f * static_cast<float>(step));
        at.y = 0;
        if (network.DistanceOffRoad(at, RoadNetwork::kNoRoad, kClearance) < kClearance) continue;
        SceneryItem lamp;
        lamp.kind = "lamp_post";
        lamp.position = at;
        lamp.yaw = HeadingTo(at, from);
        return lamp;
    }
    return std::nullopt;
}

// Checks both single items and scatters, since either can bring lamp posts.
bool StandsLampPosts(const LevelSpec& level) {
    auto lamp = [](const std::string& kind) { return kind == "lamp_post"; };
    return std::any_of(level.scenery.begin(), level.scenery.end(),
                       [&](const SceneryItem& i) { return lamp(i.kind); }) ||
           std::any_of(level.scatters.begin(), level.scatters.end(),
                       [&](const SceneryScatter& s) { return lamp(s.kind); });
}

}  // namespace

std::vector<SceneryItem> NightLamps(const LevelSpec& level, const RoadNetwork& network) {
    std::vector<SceneryItem> lamps;
    if (level.timeOfDay != TimeOfDay::Night) return lamps;
    auto add = [&](std::optional<SceneryItem> lamp) {
        if (lamp) lamps.push_back(*lamp);
    };
    // Two opposite corners light the whole box where the roads cross.
    for (const JunctionSpec& j : level.junctions)
        for (float degrees : {45.0f, 225.0f}) {
            // 45 degrees points equally along +x and +z, and 225 the opposite way. The search
            // starts a metre beyond the junction's radius.
            float a = degrees * math::kRadiansPerDegree;
            add(LampOutFrom(j.position, {std::sin(a), 0, std::cos(a)}, j.radius + 1, network));
        }
    // The junction lamps are already in the list, so a level with its own posts still gets those.
    if (StandsLampPosts(level)) return lamps;
    for (std::size_t r = 0; r < level.roads.size(); ++r) {
        SceneryScatter row;
        row.kind = "lamp_post";
        row.along = level.roads[r].name;
        row.every = kRowEvery;
        float widest = 0;
        for (float w : level.roads[r].widths) widest = std::max(widest, w);
        // Measured from the centre-line and based on the widest point, so the row clears the road
        // along its whole length: 8 m at the widest gives 4 + 1.5 + 1 = 6.5 m.
        row.offset = widest / 2 + kClearance + 1;
        row.side = "right";
        row.jitter = 0;
        for (SceneryItem& lamp : Scatter(row, network, r)) lamps.push_back(lamp);
    }
    Quaternion truck = Quaternion::FromAngles(0, level.truckSpwaner.yaw, 0);
    add(LampOutFrom(level.truckSpwaner.position, truck * Vector3::Right(), 3, network));
    if (level.parking) {
        Quaternion bay = Quaternion::FromAngles(0, level.parking->yaw, 0);
        // Starts a metre outside the bay's right edge, since the position is taken as its middle.
        add(LampOutFrom(level.parking->position, bay * Vector3::Right(),
                        level.parking->width / 2 + 1, network));
    }
    return lamps;
}

}  // namespace content
