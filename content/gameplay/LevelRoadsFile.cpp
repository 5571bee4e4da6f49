// The roads, junctions, scenery and parking bay of a level file.
#include <cmath>
#include <set>

#include "content/gameplay/LevelBudgets.h"
#include "content/gameplay/LevelFileReader.h"
#include "content/roads/Scenery.h"
#include "content/roads/StartYard.h"

namespace content::levelfile {

namespace {

// The heights allowed for road points, and for a start yard's position as well.
constexpr float kLowest = -20, kHighest = 50;
// The limits for a road's single width and for each entry of its list of widths.
constexpr float kNarrowest = 3, kWidest = 40;

// A value of the wrong shape is reported and read as a default point. The caller still gets one
// point for each entry, which keeps the count in step with the list of widths.
engine::Vector3 RoadPoint(Reader& r, const Json& v, const std::string& field) {
    if (!v.is_array() || v.size() != 3) {
        r.Problem(field, "must be three numbers [x, y, z]");
        return {};
    }
    return {r.Float(v[0], field + "[0]", -kRoadReach, kRoadReach),
            r.Float(v[1], field + "[1]", kLowest, kHighest),
            r.Float(v[2], field + "[2]", -kRoadReach, kRoadReach)};
}

// The road is added even after a problem was reported, so scenery read later can still find it by
// name.
void ReadRoad(Reader& r, const Json& o, const std::string& p, LevelSpec& level) {
    r.OnlyKnown(o, p, {"name", "width", "widths", "points", "kerbs", "markings", "bridge"});
    RoadSpec road;
    road.name = r.String(o, p, "name", true);
    float width = r.Number(o, p, "width", kNarrowest, kWidest, 8);
    if (const Json* points = r.Member(o, p + "points", "points", true)) {
        if (!points->is_array() || points->size() < 2) {
            r.Problem(p + "points", "must be a list of at least two points [x, y, z]");
        } else {
            for (std::size_t i = 0; i < points->size(); ++i) {
                std::string field = p + "points[" + std::to_string(i) + "]";
                engine::Vector3 point = RoadPoint(r, (*points)[i], field);
                // Points less than half a metre apart count as the same place. The point is kept
                // all the same, or the widths would no longer match the points one to one.
                if (!road.points.empty() &&
                    engine::Vector3::Distance(point, road.points.back()) < 0.5f)
                    r.Problem(field, "lies on the point before it");
                road.points.push_back(point);
            }
        }
    }
    // This must follow the points, since it needs their number. Three points and no width given
    // make 8, 8, 8; a list of widths then replaces them one by one.
    road.widths.assign(road.points.size(), width);
    if (const Json* widths = r.Member(o, p + "widths", "widths", false)) {
        // A list of the wrong length is ignored as a whole, and the road keeps its single width at
        // each point.
        if (!widths->is_array() || widths->size() != road.points.size()) {
            r.Problem(p + "widths", "must give one width for each point");
        } else {
            for (std::size_t i = 0; i < widths->size(); ++i)
                road.widths[i] = r.Float((*widths)[i], p + "widths[" + std::to_string(i) + "]",
                                         kNarrowest, kWidest);
        }
    }
    road.kerbs = r.Bool(o, p, "kerbs", true);
    road.markings = r.Bool(o, p, "markings", true);
    road.bridge = r.Bool(o, p, "bridge", false);
    level.roads.push_back(road);
}

// An entry takes one of two forms: with "along" it is a row scattered beside a named road, without
// it a single item at a position. The roads must have been read before, because the road's name is
// looked up among them.
void ReadScenery(Reader& r, const Json& o, std::size_t index, LevelSpec& level) {
    std::string p = Item("scenery", index);
    std::string kind = r.String(o, p, "kind", true);
    // An empty kind passes here, so only a kind that was given is called unknown.
    if (!kind.empty() && !IsSceneryKind(kind)) {
        r.Problem(p + "kind", "unknown kind \"" + kind + "\"");
        return;
    }
    if (o.contains("along")) {
        r.OnlyKnown(o, p, {"kind", "along", "every", "offset", "side", "jitter", "seed"});
        SceneryScatter row;
        row.kind = kind;
        row.along = r.String(o, p, "along", true);
        bool known = false;
        for (const RoadSpec& road : level.roads) known = known || road.name == row.along;
        if (!row.along.empty() && !known)
            r.Problem(p + "along", "no road is named \"" + row.along + "\"");
        // The row's own initial values serve as the defaults for the numbers left out.
        row.every = r.Number(o, p, "every", kShortestScatterSpacing, 500, row.every);
        row.offset = r.Number(o, p, "offset", 0, 200, row.offset);
        row.jitter = r.Number(o, p, "jitter", 0, 50, row.jitter);
        row.side = o.contains("side") ? r.String(o, p, "side", true) : "both";
        if (row.side != "both" && row.side != "left" && row.side != "right")
            r.Problem(p + "side", "must be \"left\", \"right\" or \"both\"");
        // The upper limit still fits a 32-bit int, and a seed from 0 up to it keeps its value as
        // unsigned.
        row.seed = static_cast<unsigned>(r.Int(o, p, "seed", 0, 1 << 30, 1, false));
        level.scatters.push_back(row);
        return;
    }
    r.OnlyKnown(o, p, {"kind", "position", "yaw", "size", "solid"});
    SceneryItem item;
    item.kind = kind;
    Placement at = r.Place(o, p);
    item.position = at.position;
    item.yaw = at.yaw;
    item.size = r.Size(o, p, {});
    // Everything but a cone is solid unless the file says otherwise, so a solid item near a road
    // is held against the layout by CheckLayout.
    item.solid = r.Bool(o, p, "solid", kind != "cone");
    // Kept so that later checks can name the entry in the file, whose index differs from the place
    // in this list once a row has come before it.
    item.source = index;
    level.scenery.push_back(item);
}

}  // namespace

void ReadRoads(Reader& r, const Json& root, LevelSpec& level) {
    // Each entry of the list `key` that is an object, with its field prefix and index.
    auto each = [&](const char* key, auto read) {
        const Json* list = r.Array(root, key);
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string p = Item(key, i);
            // The prefix ends in the separator before a field's name; cutting it off makes the
            // report name the entry itself.
            if (!(*list)[i].is_object())
                r.Problem(p.substr(0, p.size() - 1), "must be an object");
            else
                read((*list)[i], p, i);
        }
    };
    // The roads come first: scenery entries check their "along" against the names read here.
    each("roads",
         [&](const Json& o, const std::string& p, std::size_t) { ReadRoad(r, o, p, level); });
    each("junctions", [&](const Json& o, const std::string& p, std::size_t) {
        r.OnlyKnown(o, p, {"position", "radius"});
        JunctionSpec j;
        j.position = r.Position(o, p);
        j.radius = r.Number(o, p, "radius", 2, 60, j.radius);
        level.junctions.push_back(j);
    });
    each("scenery",
         [&](const Json& o, const std::string&, std::size_t i) { ReadScenery(r, o, i, level); });
    // The bay is optional. Without it `level.parking` stays unset, and CheckLayout leaves out its
    // bay checks.
    if (const Json* bay = r.Object(root, "parking", "parking", false)) {
        r.OnlyKnown(*bay, "parking.", {"position", "yaw", "width", "length"});
        ParkingBaySpec spec;
        Placement at = r.Place(*bay, "parking.");
        spec.position = at.position;
        spec.yaw = at.yaw;
        spec.width = r.Number(*bay, "parking.", "width", 3, 40, spec.width);
        spec.length = r.Number(*bay, "parking.", "length", 6, 60, spec.length);
        level.parking = spec;
    }
    // A set refuses a name it already holds, so the later road is the one reported: for A, B, A
    // that is index 2. Empty names are passed over and never count as twins.
    std::set<std::string> names;
    for (std::size_t i = 0; i < level.roads.size(); ++i)
        if (!level.roads[i].name.empty() && !names.insert(level.roads[i].name).second)
            r.Problem(Item("roads", i) + "name",
                      "the name \"" + level.roads[i].name + "\" is used twice");
}

namespace {

// A value as a log line shows it: cut short, and never throwing on a broken text.
std::string Shown(const Json& v) {
    std::string text = v.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 40) + "\u2026" : text;
}

}  // namespace

// Needs the truck's spawn to be read already, since heading and position fall back on it. A bad
// field is noted and replaced by its own fallback while the good ones are kept, so the level ends
// up with a yard in each case.
void ReadStartYard(Reader& r, const Json& root, LevelSpec& level) {
    StartYardSpec yard;
    yard.yaw = level.truckSpwaner.yaw;
    bool placed = false;
    auto it = root.find("start");
    // After this note the value is treated as if it were missing.
    if (it != root.end() && !it->is_object())
        r.Note("start", "must be an object {kind, position, yaw}: a depot round the truck's spawn");
    if (it != root.end() && it->is_object()) {
        const Json& o = *it;
        r.NoteUnknown(o, "start.", {"kind", "position", "yaw"});
        std::string kinds;
        for (const std::string& k : StartYardKinds()) kinds += (kinds.empty() ? "" : ", ") + k;
        auto kind = o.find("kind");
        if (kind == o.end())
            r.Note("start.kind", "missing (one of " + kinds + "): a depot");
        else if (!kind->is_string() || !IsStartYardKind(kind->get<std::string>()))
            r.Note("start.kind",
                   "unknown kind " + Shown(*kind) + " (one of " + kinds + "): a depot");
        else
            yard.kind = kind->get<std::string>();
        auto yaw = o.find("yaw");
        if (yaw != o.end()) {
            // Both ends are allowed: -360 and 360 pass, 361 is noted and leaves the truck's
            // heading in place.
            if (yaw->is_number() && std::fabs(yaw->get<double>()) <= 360)
                yard.yaw = yaw->get<float>();
            else
                r.Note("start.yaw", "must be a number from -360 to 360 (" + Shown(*yaw) +
                                        "): the truck's heading");
        }
        auto at = o.find("position");
        // Here too the type test must come before the value is read. The limits themselves are
        // allowed.
        auto within = [](const Json& v, float lo, float hi) {
            return v.is_number() && v.get<double>() >= lo && v.get<double>() <= hi;
        };
        if (at != o.end()) {
            const Json& p = *at;
            // The size is tested before the entries are read. One bad number drops the whole
            // position, so the yard is never placed from a mix of given and fallback values.
            if (p.is_array() && p.size() == 3 && within(p[0], -kRoadReach, kRoadReach) &&
                within(p[1], kLowest, kHighest) && within(p[2], -kRoadReach, kRoadReach)) {
                yard.position = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
                placed = true;
            } else {
                r.Note("start.position",
                       "must be three numbers [x, y, z] within the roads' reach (" + Shown(p) +
                           "): round the truck's spawn");
            }
        }
    }
    // This uses the yard's yaw, which the file may have set apart from the truck's. With yaw 0, a
    // spawn at x 10, z 20 and a truck spot at x 0, z 5, the yard goes to x 10, z 15.
    if (!placed) {
        // Round the truck's spawn, which stands on the yard's own place for the truck.
        yard.position = level.truckSpwaner.position -
                        engine::Quaternion::FromAngles(0, yard.yaw, 0) * YardTruckSpot();
        // The yard's ground takes the spawn's height, whatever height the truck spot has.
        yard.position.y = level.truckSpwaner.position.y;
    }
    // CheckStartYard reads this to choose the field it reports and to decide whether the walker
    // must stand in the yard.
    yard.placed = placed;
    level.start = yard;
}

}  // namespace content::levelfile
