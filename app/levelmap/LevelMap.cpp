/*
 * Draws one level from above into a PNG. DrawLevelMap checks the request, reads the level file,
 * builds the layout that supplies the ground bounds, road network and scenery, and sizes a
 * MapCanvas to those bounds. It then paints back to front, so the order of the drawing calls
 * decides what stays visible: ground and planes, paving, roads, props and scenery, then the
 * gameplay markers and spawns. The picture is written last, after the level has loaded and every
 * shape is down.
 */
#include "app/levelmap/LevelMap.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/levelmap/MapCanvas.h"
#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/LevelLayout.h"
#include "content/roads/RoadMesh.h"
#include "content/roads/Scenery.h"
#include "content/roads/StartYard.h"
#include "content/scenes/Scenes.h"

namespace app::levelmap {

using engine::Color;
using engine::Vector3;

namespace {

constexpr float kPixelsPerMetre = 2;
constexpr float kLargestSide = 4000;  // pixels

// Alpha below 1 lets the road under a trigger show through, most of all for camerenter at 0.35.
// Tags match exactly, case included, and an unlisted one comes out white.
Color TagColor(const std::string& tag) {
    if (tag == "CompleteLevel") return {0.95f, 0.1f, 0.1f, 0.8f};
    if (tag == "AttachTools") return {1, 0.55f, 0, 0.8f};
    if (tag == "ATT") return {0.9f, 0.1f, 0.9f, 0.8f};
    if (tag == "PlayerChange") return {0.2f, 0.6f, 1, 0.8f};
    if (tag == "camerenter") return {0.6f, 0.9f, 1, 0.35f};
    if (tag == "rightSide" || tag == "leftSide") return {1, 1, 0.3f, 0.7f};
    return {1, 1, 1, 0.6f};
}

Color SceneryColor(const std::string& kind) {
    if (kind == "tree") return {0.1f, 0.35f, 0.12f, 1};
    if (kind == "building") return {0.6f, 0.55f, 0.5f, 1};
    if (kind == "fence") return {0.5f, 0.35f, 0.2f, 1};
    if (kind == "parked_vehicle") return {0.3f, 0.35f, 0.7f, 1};
    if (kind == "cone") return {1, 0.45f, 0.05f, 1};
    if (kind == "barrier") return {0.95f, 0.95f, 0.95f, 1};
    return {0.25f, 0.25f, 0.28f, 1};  // lamp posts
}

void DrawRoads(MapCanvas& map, const content::LevelSpec& level,
               const content::RoadNetwork& network) {
    const auto& lines = network.lines();
    // Paints one four-cornered piece between each pair of neighbouring samples, reaching `extra`
    // metres past the road's half width on both sides: a road 8 wide with extra 0 reaches 4 each
    // way. The index r is used for both lines and level.roads, so the two must keep the same
    // order.
    auto strip = [&](float extra, auto colorOf) {
        for (std::size_t r = 0; r < lines.size(); ++r) {
            for (std::size_t i = 0; i + 1 < lines[r].size(); ++i) {
                const content::RoadSample& a = lines[r][i];
                const content::RoadSample& b = lines[r][i + 1];
                float ha = a.width * 0.5f + extra, hb = b.width * 0.5f + extra;
                map.Polygon({a.position - a.right() * ha, b.position - b.right() * hb,
                             b.position + b.right() * hb, a.position + a.right() * ha},
                            colorOf(level.roads[r]));
            }
        }
    };
    // Kerbs or railings first, the carriageway over them, the junctions on top.
    strip(content::kKerbWidth, [](const content::RoadSpec& road) {
        return road.bridge ? Color{0.95f, 0.95f, 0.98f, 1} : Color{0.75f, 0.75f, 0.72f, 1};
    });
    strip(0, [](const content::RoadSpec& road) {
        return road.bridge ? Color{0.45f, 0.4f, 0.35f, 1} : Color{0.22f, 0.22f, 0.24f, 1};
    });
    // The same grey as an ordinary carriageway, so the disc hides the kerbs that cross it and the
    // roads merge.
    for (const content::JunctionSpec& j : network.junctions())
        map.Disc(j.position, j.radius, {0.22f, 0.22f, 0.24f, 1});
    for (const auto& line : lines)
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            if (std::fmod(line[i].distance, 6.0f) < 3)
                map.Line(line[i].position, line[i + 1].position, 0.3f, {0.95f, 0.95f, 0.9f, 0.8f});
}

}  // namespace

int DrawLevelMap(const LevelMapRequest& request, std::ostream& out, std::ostream& err) {
    int count = content::ContentLevelCounts().of(request.mode);
    // Levels count from 0, so with 10 levels the last one accepted is 9.
    if ((request.mode != 1 && request.mode != 2) || request.level < 0 || request.level >= count) {
        err << "trundlo: --level-map: mode " << request.mode << " has no level " << request.level
            << "\n";
        return 1;
    }
    std::string path = content::LevelFilePath(std::string(content::ContentDir()) + "/levels",
                                              request.mode, request.level);
    content::LevelFileResult file = content::ReadLevelFile(path, content::GameplayLevelLimits());
    // Printed before the test for a level, so problems are shown whether or not one came back.
    for (const std::string& problem : file.problems) err << problem << "\n";
    if (!file.level) {
        err << "trundlo: --level-map: the level file has problems; no map drawn\n";
        return 1;
    }
    const content::LevelSpec& level = *file.level;
    auto layout = content::MakeLevelLayout(level);
    Vector3 lo = layout->groundMin, hi = layout->groundMax;
    // The smaller scale wins: ground 1000 m on its longer side keeps 2 pixels per metre, while
    // 8000 m drops to 0.5 so that side stays at 4000 pixels.
    float scale = std::min(kPixelsPerMetre, kLargestSide / std::max(hi.x - lo.x, hi.z - lo.z));
    MapCanvas map(lo.x, lo.z, hi.x, hi.z, scale);
    map.Box((lo + hi) * 0.5f, 0, hi.x - lo.x, hi.z - lo.z, {0.36f, 0.55f, 0.3f, 1});

    // Planes lie flat and go under the roads; the other active objects wait until the roads are
    // down, or the roads would cover them.
    for (const content::LevelObject& o : level.objects)
        if (o.active && o.shape == "plane")
            map.Box(o.at.position, o.at.yaw, o.size.x, o.size.z, o.color);
    // The paved yard and apron under the roads that run into them, the yard's props over them.
    for (const content::PavedArea& area : content::PavedAreasOf(level))
        map.Box(area.position, area.yaw, area.width, area.length, {0.6f, 0.6f, 0.58f, 1});
    DrawRoads(map, level, layout->network);
    for (const content::YardBlock& b : content::YardBlocks(level.start.kind))
        map.Box(content::YardToLevel(level.start, b.at), level.start.yaw, b.size.x, b.size.z,
                {0.45f, 0.3f, 0.2f, 1});
    if (level.parking) {
        const content::ParkingBaySpec& bay = *level.parking;
        map.BoxOutline(bay.position, bay.yaw, bay.width, bay.length, 0.4f, {1, 0.85f, 0.2f, 1});
    }
    for (const content::LevelObject& o : level.objects)
        if (o.active && o.shape != "plane")
            map.Box(o.at.position, o.at.yaw, o.size.x, o.size.z, o.color);
    // The floor of 0.6 m is 1.2 pixels at the full scale, enough to keep a thin item from slipping
    // between pixels.
    for (const content::SceneryItem& item : layout->scenery) {
        Vector3 size = content::ScenerySize(item);
        if (item.kind == "tree")
            map.Disc(item.position, content::SceneryRadius(item), SceneryColor(item.kind));
        else
            map.Box(item.position, item.yaw, std::max(size.x, 0.6f), std::max(size.z, 0.6f),
                    SceneryColor(item.kind));
    }
    for (const content::TriggerSpec& t : level.triggers)
        map.Box(t.at.position, t.at.yaw, t.size.x, t.size.z, TagColor(t.tag));
    for (const content::CheckpointSpec& cp : level.checkpoints)
        map.Box(cp.at.position, cp.at.yaw, cp.size.x, std::max(cp.size.z, 1.5f),
                {0.1f, 0.95f, 0.3f, 0.9f});
    for (const content::MidCutSceneSpec& cut : level.cutscenes)
        map.Box(cut.at.position, cut.at.yaw, cut.size.x, cut.size.z, {0.6f, 0.3f, 0.9f, 0.8f});

    // The truck as a box with its cab forward; the walker as a dot.
    const content::Placement& truck = level.truckSpwaner;
    map.Box(truck.position, truck.yaw, 2.6f, 8, {0.1f, 0.3f, 0.95f, 1});
    engine::Quaternion turn = engine::Quaternion::FromAngles(0, truck.yaw, 0);
    // The offset is turned with the truck. The cab covers 1.4 to 3.8 m ahead of the centre, inside
    // the body's 4 m half length.
    map.Box(truck.position + turn * Vector3{0, 0, 2.6f}, truck.yaw, 2.6f, 2.4f, {0.6f, 0.8f, 1, 1});
    map.Disc(level.characterSpwaner.position, 1, {0.1f, 0.1f, 0.9f, 1});

    std::string error;
    if (!map.WritePng(request.file, error)) {
        err << "trundlo: --level-map: " << error << "\n";
        return 1;
    }
    out << "Level map of mode " << request.mode << " level " << request.level << " written to "
        << request.file << " (" << map.width() << "x" << map.height() << ")\n";
    return 0;
}

}  // namespace app::levelmap
