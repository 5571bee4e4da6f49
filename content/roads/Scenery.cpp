#include "content/roads/Scenery.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "content/kit/ShapeKit.h"
#include "content/kit/SurfaceLook.h"
#include "content/models/PartMeshBuilder.h"
#include "content/models/StreetModels.h"
#include "platform/engine/Light.h"
#include "platform/engine/MeshShape.h"
#include "platform/engine/Physics.h"

namespace content {

using namespace engine;

namespace {

struct KindDefaults {
    Vector3 size;
    Color color;
    bool solidByDefault;
};

const KindDefaults* DefaultsOf(const std::string& kind) {
    static const std::vector<std::pair<std::string, KindDefaults>> table{
        {"tree", {{0.6f, 6, 0.6f}, {0.2f, 0.5f, 0.2f, 1}, true}},
        {"building", {{10, 8, 10}, {0.75f, 0.7f, 0.62f, 1}, true}},
        {"fence", {{6, 1.2f, 0.15f}, {0.55f, 0.4f, 0.25f, 1}, true}},
        {"parked_vehicle", {{2.2f, 1.6f, 4.6f}, {0.3f, 0.35f, 0.6f, 1}, true}},
        {"cone", {{0.4f, 0.75f, 0.4f}, {1, 0.45f, 0.05f, 1}, false}},
        {"barrier", {{3, 1, 0.5f}, {0.9f, 0.9f, 0.9f, 1}, true}},
        {"lamp_post", {{0.25f, 6, 0.25f}, {0.35f, 0.35f, 0.38f, 1}, true}},
    };
    for (auto& [name, defaults] : table)
        if (name == kind) return &defaults;
    return nullptr;
}

// A number from 0 to 1 off the seeded generator, the same on every platform.
float Draw(std::mt19937& random) {
    // The remainder runs from 0 to 99999, so the result stays below 1; 25000 gives 0.25. The C++
    // standard fixes the sequence of mt19937 but not how its distributions compute their results,
    // hence the plain arithmetic.
    return static_cast<float>(random() % 100000u) / 100000.0f;
}

// The same piece in the same place always looks the same: its variation is drawn from where it is.
uint32_t Variant(const SceneryItem& item) {
    auto metres = [](float v) {
        return static_cast<uint32_t>(static_cast<int32_t>(std::floor(v)));
    };
    return (metres(item.position.x) * 73856093u) ^ (metres(item.position.z) * 19349663u);
}

// A trunk stands on the ground, so its foot is never seen, and its top is hidden in the crown
// unless the trunk is wider than the crown where they meet: a tube of ten facets, built once,
// draws a sixth of a capped round primitive's triangles when near and two thirds when far.
std::shared_ptr<const MeshData> TrunkMesh(bool topShows) {
    auto build = [](models::PartMeshBuilder::Ends ends) {
        models::PartMeshBuilder b;
        b.Cylinder({}, 0.5f, 1, 10, Quaternion::Identity(), ends);
        return b.Build();
    };
    static const auto open = build(models::PartMeshBuilder::Ends::None);
    static const auto topped = build(models::PartMeshBuilder::Ends::Top);
    return topShows ? topped : open;
}

// A lamp head's light, straight down from `at`: it pools on the ground round the post's foot
// and over the road beside it.
void AddStreetLight(Node* head, Vector3 at, float height) {
    Node* o = Node::Create("StreetLight", head);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalRotation(Quaternion::FromAngles(90, 0, 0));
    auto* light = o->Add<LampLight>();
    light->color = {1, 0.82f, 0.55f, 1};
    light->intensity = 1.6f;
    light->range = height * 2.6f;
    light->coneDegrees = 70;
    light->softDegrees = 30;
}

}  // namespace

const std::vector<std::string>& SceneryKinds() {
    // IsSceneryKind asks the table of looks, not this list, so a new kind must be entered in both.
    static const std::vector<std::string> kinds{"tree", "building", "fence",    "parked_vehicle",
                                                "cone", "barrier",  "lamp_post"};
    return kinds;
}

bool IsSceneryKind(const std::string& kind) {
    return DefaultsOf(kind) != nullptr;
}

Vector3 ScenerySize(const SceneryItem& item) {
    const KindDefaults* defaults = DefaultsOf(item.kind);
    if (item.size.x > 0 && item.size.y > 0 && item.size.z > 0) return item.size;
    return defaults ? defaults->size : Vector3::One();
}

float SceneryRadius(const SceneryItem& item) {
    Vector3 s = ScenerySize(item);
    if (item.kind == "tree") return 1.5f;  // the crown spreads wider than the trunk
    // Half the ground diagonal covers the item at any yaw: about 7.07 m for a 10 by 10 building.
    return 0.5f * std::hypot(s.x, s.z);
}

Node* BuildScenery(const SceneryItem& item, Node* parent) {
    const KindDefaults* defaults = DefaultsOf(item.kind);
    Node* o = Node::Create(item.kind, parent);
    o->transform().SetLocalPosition(item.position);
    o->transform().SetLocalRotation(Quaternion::FromAngles(0, item.yaw, 0));
    Vector3 size = ScenerySize(item);
    Color color = defaults ? defaults->color : Color::White();
    if (item.kind == "tree") {
        // The crown (radius a quarter of the height, centred at 0.7 of it) is 0.15 of the
        // height across where the trunk's top meets it.
        bool topShows = std::max(size.x, size.z) * 0.5f >= 0.15f * size.y;
        AddShape(o, ShapeKind::Mesh, {size.x, size.y * 0.5f, size.z}, {0, size.y * 0.25f, 0},
                 {0.45f, 0.3f, 0.18f, 1}, looks::kFoliage)
            ->mesh = TrunkMesh(topShows);
        Node* crown = Node::Create("Crown", o);
        float across = size.y * 0.5f;
        AddShape(crown, ShapeKind::Sphere, {across, across, across}, {0, size.y * 0.7f, 0}, color,
                 looks::kFoliage);
        if (item.solid) {
            // Leaves stop no truck, but the chase camera sees the truck past them, not through.
            auto* leaves = crown->Add<SphereCollider>();
            leaves->radius = across * 0.5f;
            leaves->center = {0, size.y * 0.7f, 0};
            leaves->stopsBodies = false;
        }
    } else if (item.kind == "cone") {
        AddShape(o, ShapeKind::Cylinder, size, {0, size.y * 0.5f, 0}, color, looks::kPlain);
    } else if (item.kind == "lamp_post") {
        AddShape(o, ShapeKind::Cylinder, size, {0, size.y * 0.5f, 0}, color, looks::kMetal);
        Node* lamp = Node::Create("Lamp", o);
        AddShape(lamp, ShapeKind::Box, {0.5f, 0.25f, 1.2f}, {0, size.y, 0.4f}, {1, 0.95f, 0.7f, 1},
                 looks::kLamp);
        AddStreetLight(lamp, {0, size.y - 0.2f, 0.6f}, size.y);
    } else if (item.kind == "building") {
        models::AddBuildingModel(o, size,
                                 static_cast<int>(Variant(item) % models::kBuildingStyles));
    } else if (item.kind == "parked_vehicle") {
        models::AddVehicleModel(o, size, Variant(item));
    } else {
        AddShape(o, ShapeKind::Box, size, {0, size.y * 0.5f, 0}, color, looks::kPlain);
    }
    if (item.solid) {
        auto* box = o->Add<BoxCollider>();
        box->size = size;
        box->center = {0, size.y * 0.5f, 0};
    }
    return o;
}

std::vector<SceneryItem> Scatter(const SceneryScatter& row, const RoadNetwork& network,
                                 std::size_t roadIndex) {
    std::vector<SceneryItem> items;
    if (roadIndex >= network.lines().size() || row.every <= 0) return items;
    const auto& line = network.lines()[roadIndex];
    std::mt19937 random(row.seed);
    const KindDefaults* defaults = DefaultsOf(row.kind);
    std::vector<float> sides;
    if (row.side != "right") sides.push_back(-1);
    if (row.side != "left") sides.push_back(1);
    std::size_t at = 0;
    for (float d = row.every * 0.5f; d < LineLength(line); d += row.every) {
        while (at + 2 < line.size() && line[at + 1].distance < d) ++at;
        const RoadSample& a = line[at];
        const RoadSample& b = line[std::min(at + 1, line.size() - 1)];
        float span = b.distance - a.distance;
        float t = span > 0 ? std::clamp((d - a.distance) / span, 0.0f, 1.0f) : 0.0f;
        Vector3 centre = Vector3::Lerp(a.position, b.position, t);
        for (float side : sides) {
            float along = (Draw(random) - 0.5f) * 2 * row.jitter;
            float across = row.offset + (Draw(random) - 0.5f) * row.jitter;
            SceneryItem item;
            item.kind = row.kind;
            item.position = centre + a.forward * along + a.right() * (side * across);
            item.position.y = 0;
            item.yaw = Draw(random) * 360;
            item.solid = defaults ? defaults->solidByDefault : true;
            float heading = std::atan2(a.forward.x, a.forward.z) * math::kDegreesPerRadian;
            if (item.kind == "fence" || item.kind == "barrier") item.yaw = heading;
            // Buildings turn their doors to the road, lamps their heads; parked vehicles stand
            // along the kerb.
            if (item.kind == "building" || item.kind == "lamp_post")
                item.yaw = heading + (side > 0 ? -90.0f : 90.0f);
            if (item.kind == "parked_vehicle")
                item.yaw = heading + (item.yaw < 180 ? 0.0f : 180.0f);
            float clearance = SceneryRadius(item) + 1;
            if (network.DistanceOffRoad(item.position, RoadNetwork::kNoRoad, clearance) < clearance)
                continue;
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace content
