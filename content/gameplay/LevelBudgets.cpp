// What a level may hold at most. The largest shipped level has 1.4 km of road, 53 points on one
// road, 4 roads, 1 junction, 8 placed scenery items, about 330 scattered pieces, 8 checkpoints,
// 79 objects and 11 triggers; the most model triangles of a shipped level are 174,268. Each
// budget leaves a wide margin above that, and the largest level they allow still builds in a
// fraction of a second (bench/LevelBuildBench.cpp, bench/SizedModelsBench.cpp).
#include <cmath>
#include <optional>
#include <string>

#include "content/gameplay/LevelBudgets.h"
#include "content/gameplay/LevelFileReader.h"
#include "content/models/MarkerModels.h"
#include "content/models/StreetModels.h"
#include "content/roads/Scenery.h"

namespace content::levelfile {

namespace {

bool InReach(const Json& v) {
    return v.is_number() && std::fabs(v.get<double>()) <= kRoadReach;
}

// The ground length of a road's list of points as written (the curve through them is about as
// long), counting only the points the reader would take; it reports the others.
double PolylineLength(const Json& points) {
    double length = 0;
    const Json* last = nullptr;
    for (const Json& p : points) {
        if (!p.is_array() || p.size() != 3 || !InReach(p[0]) || !InReach(p[2])) continue;
        if (last)
            length += std::hypot(p[0].get<double>() - (*last)[0].get<double>(),
                                 p[2].get<double>() - (*last)[2].get<double>());
        last = &p;
    }
    return std::isfinite(length) ? length : 0;
}

const Json* ListAt(const Json& root, const char* key) {
    auto it = root.find(key);
    return it != root.end() && it->is_array() ? &*it : nullptr;
}

// The road named `name` among the file's roads, or nothing.
const Json* RoadNamed(const Json* roads, const Json& name) {
    if (!roads || !name.is_string()) return nullptr;
    for (const Json& road : *roads)
        if (road.is_object() && road.contains("name") && road["name"] == name) return &road;
    return nullptr;
}

// A size as the reader takes it: three numbers above 0 up to 1000; `fallback` when absent,
// nothing when the reader would refuse it.
std::optional<engine::Vector3> SizeOf(const Json& entry, engine::Vector3 fallback) {
    auto it = entry.find("size");
    if (it == entry.end()) return fallback;
    if (!it->is_array() || it->size() != 3) return std::nullopt;
    float v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const Json& n = (*it)[i];
        if (!n.is_number() || !(n.get<double>() > 0 && n.get<double>() <= 1000))
            return std::nullopt;
        v[i] = n.get<float>();
    }
    return engine::Vector3{v[0], v[1], v[2]};
}

std::string TextOf(const Json& entry, const char* key, const char* fallback) {
    auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    return it->is_string() ? it->get<std::string>() : std::string();
}

bool Starts(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

std::size_t ModelTriangles(const Json& root) {
    std::size_t triangles = 0;
    // Drawn as the level's template draws them: a trailer, a container stack or a reversing
    // guide by its name; every other object is a plain shape whatever its size.
    if (const Json* objects = ListAt(root, "objects"))
        for (const Json& o : *objects) {
            if (!o.is_object()) continue;
            const std::string name = TextOf(o, "name", ""), shape = TextOf(o, "shape", "box");
            const auto size = SizeOf(o, LevelObject{}.size);
            if (!size) continue;
            if (shape == "box" && Starts(name, "Trailer"))
                triangles += models::TrailerTriangles(*size);
            else if (shape == "box" && Starts(name, "Containers"))
                triangles += models::ContainerStackTriangles(*size);
            else if (shape == "plane" && Starts(name, "Guide"))
                triangles += models::ReversingGuideTriangles(*size);
        }
    // Placed buildings take the size they are given; those in rows keep the kind's own.
    if (const Json* scenery = ListAt(root, "scenery"))
        for (const Json& entry : *scenery) {
            if (!entry.is_object() || entry.contains("along") ||
                TextOf(entry, "kind", "") != "building")
                continue;
            SceneryItem item;
            item.kind = "building";
            const auto size = SizeOf(entry, {});
            if (!size) continue;
            item.size = *size;
            triangles += models::BuildingTriangles(ScenerySize(item));
        }
    return triangles;
}

bool WithinBudgets(Reader& r, const Json& root) {
    bool within = true;
    auto over = [&](const std::string& field, std::size_t count, std::size_t most,
                    const char* what) {
        if (count <= most) return;
        r.Problem(field, "more " + std::string(what) + " than the budget of " +
                             std::to_string(most) + " (" + std::to_string(count) + ")");
        within = false;
    };
    const LevelBudgets& b = kLevelBudgets;
    auto length = [](const Json* list) { return list ? list->size() : 0; };
    const Json* roads = ListAt(root, "roads");
    over("roads", length(roads), b.roads, "roads");
    over("junctions", length(ListAt(root, "junctions")), b.junctions, "junctions");
    over("checkpoints", length(ListAt(root, "checkpoints")), b.checkpoints, "checkpoints");
    over("objects", length(ListAt(root, "objects")), b.objects, "objects");
    over("triggers", length(ListAt(root, "triggers")), b.triggers, "triggers");
    over("cutscenes", length(ListAt(root, "cutscenes")), b.cutscenes, "cutscenes");
    over("signs", length(ListAt(root, "signs")), b.signs, "signs");
    over("footprints", length(ListAt(root, "footprints")), b.footprints, "footprint trails");
    if (!within) return within;
    if (std::size_t made = ModelTriangles(root); made > b.modelTriangles) {
        r.Problem("objects", "their sizes make more triangles than the budget of " +
                                 std::to_string(b.modelTriangles) + " (" + std::to_string(made) +
                                 ")");
        return false;
    }
    if (!roads) return within;

    double total = 0;
    for (std::size_t i = 0; i < roads->size(); ++i) {
        const Json& road = (*roads)[i];
        if (!road.is_object() || !road.contains("points") || !road["points"].is_array()) continue;
        over(Item("roads", i) + "points", road["points"].size(), b.pointsPerRoad, "points");
        if (within) total += PolylineLength(road["points"]);
    }
    if (within && total > b.roadMetres) {
        r.Problem("roads", "longer than the budget of " + std::to_string(b.roadMetres) +
                               " m of road (" + std::to_string(std::lround(total)) + " m)");
        within = false;
    }
    const Json* scenery = ListAt(root, "scenery");
    if (!within || !scenery) return within;
    std::size_t placed = 0;
    double scattered = 0;
    for (const Json& entry : *scenery) {
        if (!entry.is_object() || !entry.contains("along")) {
            ++placed;
            continue;
        }
        const Json* road = RoadNamed(roads, entry["along"]);
        if (!road || !road->contains("points") || !(*road)["points"].is_array()) continue;
        // As the reader takes them: a spacing out of its range is refused there.
        double every = entry.contains("every") && entry["every"].is_number()
                           ? entry["every"].get<double>()
                           : 15;
        if (!(every >= kShortestScatterSpacing)) continue;
        int sides = entry.contains("side") && entry["side"] != "both" ? 1 : 2;
        scattered += (PolylineLength((*road)["points"]) / every + 1) * sides;
    }
    over("scenery", placed, b.sceneryItems, "placed scenery items");
    if (within && scattered > static_cast<double>(b.scatteredPieces)) {
        r.Problem("scenery", "its rows scatter more pieces than the budget of " +
                                 std::to_string(b.scatteredPieces) + " (" +
                                 std::to_string(std::llround(scattered)) + ")");
        within = false;
    }
    return within;
}

}  // namespace content::levelfile
