/*
 * Works in two stages: a level spec is first reckoned into one constant layout, and that layout is
 * then turned into nodes as often as a copy of the level is wanted. The first stage builds the
 * road network, then the meshes, then the scenery, and last the ground's bounds, since each step
 * reads what the earlier ones made. The second stage only reads the layout, so the copies share
 * its meshes through shared pointers. A component on the roads' node keeps the layout alive and
 * answers road queries, changing between world space and the node's own.
 */
#include "content/gameplay/LevelLayout.h"

#include <algorithm>

#include "content/gameplay/NightLamps.h"
#include "content/kit/SurfaceLook.h"
#include "content/models/StreetModels.h"
#include "content/roads/RoadMesh.h"
#include "content/roads/Scenery.h"
#include "content/roads/SceneryOverlap.h"
#include "content/roads/StartYard.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/Node.h"
#include "platform/engine/Physics.h"

namespace content {

using namespace engine;

namespace {

constexpr float kGroundMargin = 60;
const Color kAsphalt{0.22f, 0.22f, 0.24f, 1};
const Color kKerbStone{0.8f, 0.8f, 0.78f, 1};
const Color kRailing{0.85f, 0.85f, 0.88f, 1};
const Color kMarkingPaint{0.95f, 0.95f, 0.95f, 1};
const Color kBayPaint{1, 0.85f, 0.2f, 1};
const Color kApron{0.58f, 0.58f, 0.57f, 1};

// Moves the mesh to the heap as constant data, so a drawn shape and its collider can hold the same
// copy.
std::shared_ptr<const MeshData> Shared(MeshData mesh) {
    return std::make_shared<const MeshData>(std::move(mesh));
}

}  // namespace

// The start yard is always in the list; the bay's apron joins it only when the level has parking.
std::vector<PavedArea> PavedAreasOf(const LevelSpec& level) {
    std::vector<PavedArea> paved{YardGround(level.start)};
    if (level.parking) paved.push_back(ParkingApron(*level.parking));
    return paved;
}

std::shared_ptr<const LevelLayout> MakeLevelLayout(const LevelSpec& level) {
    auto layout = std::make_shared<LevelLayout>();
    // Set before any mesh is built: the road meshes, junction markings, scattered rows and lamps
    // below all take the finished network.
    layout->network = RoadNetwork(level.roads, level.junctions, PavedAreasOf(level));
    layout->start = level.start;
    const RoadNetwork& network = layout->network;
    for (std::size_t i = 0; i < level.roads.size(); ++i) {
        const RoadSpec& road = level.roads[i];
        RoadMeshes meshes = BuildRoadMeshes(road, network, i);
        layout->pieces.push_back(
            {road.name, looks::kRoad, kAsphalt, Shared(std::move(meshes.surface)), true});
        // A bridge gets railings in a plain look where other roads get kerbs; both are solid.
        layout->pieces.push_back({road.name + "Edges", road.bridge ? looks::kPlain : looks::kKerb,
                                  road.bridge ? kRailing : kKerbStone,
                                  Shared(std::move(meshes.edges)), true});
        layout->pieces.push_back({road.name + "Markings", looks::kLaneMarking, kMarkingPaint,
                                  Shared(std::move(meshes.markings)), false});
    }
    for (std::size_t i = 0; i < level.junctions.size(); ++i) {
        layout->pieces.push_back({"Junction" + std::to_string(i), looks::kRoad, kAsphalt,
                                  Shared(BuildJunctionMesh(level.junctions[i])), true});
        layout->pieces.push_back(
            {"Junction" + std::to_string(i) + "Markings", looks::kLaneMarking, kMarkingPaint,
             Shared(BuildJunctionMarkings(level.junctions[i], network)), false});
    }
    if (level.parking) {
        layout->pieces.push_back({"ParkingApron", looks::kRoad, kApron,
                                  Shared(PavedSlabMesh(ParkingApron(*level.parking))), true});
        layout->pieces.push_back({"ParkingBay", looks::kPlain, kBayPaint,
                                  Shared(BuildParkingBayMesh(*level.parking)), false});
    }

    layout->scenery = level.scenery;
    // A scattered piece gives way to any piece already standing where it would.
    SceneryOverlap standing;
    // Listed pieces go in untested, so they stay even where they overlap each other, and they must
    // go in before the scattered ones are tested.
    for (const SceneryItem& item : level.scenery) standing.Add(item);
    // Earlier rows win a contested spot. A row is scattered along every road that bears its name,
    // and a name no road has scatters nothing.
    for (const SceneryScatter& row : level.scatters)
        for (std::size_t r = 0; r < level.roads.size(); ++r)
            if (level.roads[r].name == row.along)
                for (SceneryItem& item : Scatter(row, network, r))
                    if (standing.Clear(item)) {
                        // Added at once, so later pieces of the same row are tested against this
                        // one too.
                        standing.Add(item);
                        layout->scenery.push_back(item);
                    }
    // Lamps come last and so give way to listed and scattered pieces alike.
    for (const SceneryItem& lamp : NightLamps(level, network))
        if (standing.Clear(lamp)) {
            standing.Add(lamp);
            layout->scenery.push_back(lamp);
        }

    // The ground reaches past every road and piece of scenery.
    Vector3 lo{-kGroundMargin, 0, -kGroundMargin}, hi{kGroundMargin, 0, kGroundMargin};
    // Widens the rectangle so that it reaches the margin past p on each side; height is ignored.
    // From the starting -60..60, a point at x = 100 leaves lo.x at -60 and moves hi.x to 160.
    auto grow = [&](Vector3 p) {
        lo = {std::min(lo.x, p.x - kGroundMargin), 0, std::min(lo.z, p.z - kGroundMargin)};
        hi = {std::max(hi.x, p.x + kGroundMargin), 0, std::max(hi.z, p.z + kGroundMargin)};
    };
    for (const auto& line : network.lines())
        for (const RoadSample& s : line) grow(s.position);
    for (const SceneryItem& item : layout->scenery) grow(item.position);
    grow(level.truckSpwaner.position);
    grow(level.characterSpwaner.position);
    grow(level.start.position);
    layout->groundMin = lo;
    layout->groundMax = hi;
    return layout;
}

float LevelRoads::DistanceOffRoad(Vector3 world) const {
    // Without a layout or roads the answer is 0, the same as standing on a road.
    if (!layout || layout->network.empty()) return 0;
    return layout->network.DistanceOffRoad(transform().WorldToLocal(world));
}

std::vector<Vector3> LevelRoads::Route(Vector3 from, Vector3 to) const {
    if (!layout) return {};
    const Transform& space = transform();
    std::vector<Vector3> way =
        layout->network.Route(space.WorldToLocal(from), space.WorldToLocal(to));
    // The network answers in the node's space, so each point is changed back in place.
    for (Vector3& p : way) p = space.LocalToWorld(p);
    return way;
}

void BuildLevelLayout(Node* content, const std::shared_ptr<const LevelLayout>& layout) {
    // An empty network builds nothing at all, not even ground or scenery.
    if (!layout || layout->network.empty()) return;
    Node* roads = Node::Create("Roads", content);
    roads->Add<LevelRoads>()->layout = layout;

    // The fields run out to hills all round, so the world ends where a player expects it to.
    const float hills = 120;
    Node* ground = Node::Create("Ground", roads);
    // The slab reaches 180 past the bounds on each side, 60 beyond the hills' 120. Bounds of
    // -60..60 give a side of 120 + 240 + 120 = 480.
    Vector3 size{layout->groundMax.x - layout->groundMin.x + 2 * hills + 120, 1,
                 layout->groundMax.z - layout->groundMin.z + 2 * hills + 120};
    Vector3 middle = (layout->groundMin + layout->groundMax) * 0.5f;
    // The slab is 1 thick, so a centre at -0.5 puts its top at height 0.
    ground->transform().SetLocalPosition({middle.x, -0.5f, middle.z});
    auto* look = ground->Add<MeshShape>();
    look->kind = ShapeKind::Box;
    look->size = size;
    look->color = {0.36f, 0.55f, 0.3f, 1};
    look->look = looks::kGround;
    ground->Add<BoxCollider>()->size = size;
    Node* horizon = Node::Create("Hills", roads);
    auto* hillLook = horizon->Add<MeshShape>();
    hillLook->kind = ShapeKind::Mesh;
    hillLook->mesh = models::HillsMesh(layout->groundMin, layout->groundMax, hills);
    hillLook->color = Color::White();
    hillLook->look = looks::kPlain;
    // Solid as the ground is: nothing drives into them, and a camera keeps out of them.
    horizon->Add<MeshCollider>()->mesh = hillLook->mesh;

    for (const LevelLayout::Piece& piece : layout->pieces) {
        // A piece without triangles gets neither a node nor a collider.
        if (piece.mesh->indices.empty()) continue;
        Node* o = Node::Create(piece.name, roads);
        auto* shape = o->Add<MeshShape>();
        shape->kind = ShapeKind::Mesh;
        shape->mesh = piece.mesh;
        shape->look = piece.look;
        shape->color = piece.color;
        if (piece.solid) o->Add<MeshCollider>()->mesh = piece.mesh;
    }
    BuildStartYard(layout->start, roads);
    Node* scenery = Node::Create("Scenery", content);
    for (const SceneryItem& item : layout->scenery) BuildScenery(item, scenery);
}

}  // namespace content
