/*
 * Builds a fenced start yard from a fixed table of kinds and answers questions about its ground
 * and solid parts. The table, the fence runs and the gate post sizes feed both the shown mesh and
 * the collision blocks, so a change there reaches both. Mesh and blocks are laid out in the yard's
 * own frame, with the gate on its +z side, and made once per kind. A yard's position and yaw come
 * in only through the props node, the point conversions and the ground slab.
 */
#include "content/roads/StartYard.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/kit/SurfaceLook.h"
#include "content/models/YardModels.h"
#include "content/roads/FaceMeshBuilder.h"
#include "content/roads/RoadMesh.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/MeshShape.h"
#include "platform/engine/Physics.h"

namespace content {

using namespace engine;
using models::YardFence;
using models::YardProp;

namespace {

constexpr float kHalfWidth = kYardWidth / 2, kHalfLength = kYardLength / 2;
constexpr float kGateHalf = kYardGateWidth / 2;
constexpr float kFenceThickness = 0.3f;

// `at` is the middle of the foot, in the yard's own frame, and `size` is the full extent, so the
// solid box has to be lifted by half its height.
struct PlacedProp {
    YardProp prop;
    Vector3 at, size;
    float front;  // +1 faces +x, -1 faces -x
};

// `name` also keys the caches in PropsMesh and YardBlocks, so it must be different for each kind.
struct YardKind {
    std::string name;
    Color ground, gatePost;
    YardFence fence;
    std::vector<PlacedProp> props;
};

// Props stand beyond the lane on either side (|x| from 7.5 to 14.5); the lane and the gate stay
// clear.
const std::vector<YardKind>& Kinds() {
    static const std::vector<YardKind> kinds{
        {"depot",
         {0.6f, 0.6f, 0.58f, 1},
         {0.2f, 0.35f, 0.6f, 1},
         YardFence::ChainLink,
         {{YardProp::Workshop, {-11.5f, 0, -6}, {6.5f, 6, 14}, 1},
          {YardProp::FuelIsland, {11, 0, -1}, {2.4f, 4.2f, 6}, -1},
          {YardProp::Cabin, {11.5f, 0, 11}, {4.5f, 3, 5}, -1},
          {YardProp::Pallets, {11.5f, 0, -13}, {4, 1.3f, 4}, -1}}},
        {"farm",
         {0.52f, 0.45f, 0.34f, 1},
         {0.45f, 0.32f, 0.2f, 1},
         YardFence::Rails,
         {{YardProp::Barn, {-11, 0, -5}, {6.5f, 8, 14}, 1},
          {YardProp::Silo, {11, 0, -12}, {4.4f, 10, 4.4f}, -1},
          {YardProp::HayBales, {11, 0, 2}, {2.4f, 1.6f, 8}, -1},
          {YardProp::Cabin, {11.5f, 0, 12}, {4, 2.8f, 4}, -1}}},
        {"quarry",
         {0.7f, 0.66f, 0.58f, 1},
         {0.9f, 0.7f, 0.1f, 1},
         YardFence::Blocks,
         {{YardProp::Stones, {-11, 0, -8}, {7, 4, 12}, 1},
          {YardProp::Stones, {-11, 0, 9}, {6, 2.6f, 8}, 1},
          {YardProp::Cabin, {11.5f, 0, -9}, {4.5f, 3, 8}, -1},
          {YardProp::Stones, {11.5f, 0, 8}, {5, 2, 6}, -1}}},
        {"sawmill",
         {0.47f, 0.41f, 0.33f, 1},
         {0.4f, 0.28f, 0.16f, 1},
         YardFence::Boards,
         {{YardProp::TimberShed, {-11, 0, -3}, {7, 5.5f, 18}, 1},
          {YardProp::Logs, {11, 0, -9}, {5, 2, 10}, -1},
          {YardProp::Logs, {11, 0, 7}, {4, 1.6f, 8}, -1},
          {YardProp::Cabin, {-11.5f, 0, 13}, {4, 3, 4}, 1}}},
    };
    return kinds;
}

const YardKind& KindOf(const std::string& name) {
    for (const YardKind& kind : Kinds())
        if (kind.name == name) return kind;
    // A name not in the table gets the first kind, the depot, so reordering the rows can change
    // the fallback.
    return Kinds().front();
}

// The fence's runs round the yard, the gate left open in the middle of its +z side.
std::vector<std::pair<Vector3, Vector3>> FenceRuns() {
    // Each run lies along x or z; YardBlocks depends on that, since it turns a run into an
    // unrotated box.
    float x = kHalfWidth, z = kHalfLength;
    return {{{-x, 0, -z}, {x, 0, -z}},
            {{-x, 0, -z}, {-x, 0, z}},
            {{x, 0, -z}, {x, 0, z}},
            {{-x, 0, z}, {-kGateHalf, 0, z}},
            {{kGateHalf, 0, z}, {x, 0, z}}};
}

constexpr float kGatePost = 0.5f, kGatePostHeight = 2.6f;

Quaternion Turn(const StartYardSpec& yard) {
    return Quaternion::FromAngles(0, yard.yaw, 0);
}

std::shared_ptr<const MeshData> PropsMesh(const YardKind& kind) {
    static std::map<std::string, std::shared_ptr<const MeshData>> built;
    // A reference into the map, so the assignment at the end fills the cache; a null entry means
    // not built yet.
    auto& mesh = built[kind.name];
    if (mesh) return mesh;
    models::PartMeshBuilder b;
    for (const PlacedProp& p : kind.props) models::AddYardProp(b, p.prop, p.at, p.size, p.front);
    for (auto [from, to] : FenceRuns()) models::AddYardFence(b, kind.fence, from, to);
    for (float side : {-1.0f, 1.0f})
        b.Paint(kind.gatePost)
            .Box({side * kGateHalf, kGatePostHeight / 2, kHalfLength},
                 {kGatePost, kGatePostHeight, kGatePost});
    mesh = b.Build();
    return mesh;
}

}  // namespace

const std::vector<std::string>& StartYardKinds() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const YardKind& kind : Kinds()) out.push_back(kind.name);
        return out;
    }();
    return names;
}

bool IsStartYardKind(const std::string& kind) {
    const auto& kinds = StartYardKinds();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

Vector3 YardTruckSpot() {
    return {0, 0, -2};
}
Vector3 YardDriverSpot() {
    return {-4, 0, -11};
}
Vector3 YardRoadStart() {
    return {0, 0, -12};
}

Vector3 YardToLevel(const StartYardSpec& yard, Vector3 local) {
    return yard.position + Turn(yard) * local;
}

// Undoes YardToLevel in the opposite order: the position comes off first, then the turn is
// reversed.
Vector3 LevelToYard(const StartYardSpec& yard, Vector3 p) {
    return Quaternion::FromAngles(0, -yard.yaw, 0) * (p - yard.position);
}

PavedArea YardGround(const StartYardSpec& yard) {
    return {yard.position, yard.yaw, kYardWidth, kYardLength};
}

const std::vector<YardBlock>& YardBlocks(const std::string& kind) {
    static std::map<std::string, std::vector<YardBlock>> made;
    const YardKind& k = KindOf(kind);
    // Keyed by the name found, not the one asked for, so unknown names share the depot's entry. A
    // std::map does not move its entries when others are added, so references handed out earlier
    // stay valid.
    auto& blocks = made[k.name];
    // Empty can only mean not made yet, because fence and gate posts add blocks for every kind:
    // the depot has 4 props, 5 runs and 2 posts, 11 in all.
    if (!blocks.empty()) return blocks;
    for (const PlacedProp& p : k.props) blocks.push_back({p.at, p.size});
    float h = models::YardFenceHeight(k.fence);
    for (auto [from, to] : FenceRuns()) {
        Vector3 way = to - from;
        bool alongX = std::fabs(way.x) > std::fabs(way.z);
        Vector3 size = alongX ? Vector3{std::fabs(way.x), h, kFenceThickness}
                              : Vector3{kFenceThickness, h, std::fabs(way.z)};
        blocks.push_back({(from + to) * 0.5f, size});
    }
    for (float side : {-1.0f, 1.0f})
        blocks.push_back(
            {{side * kGateHalf, 0, kHalfLength}, {kGatePost, kGatePostHeight, kGatePost}});
    return blocks;
}

// Fence runs and gate posts count as well as props, and height is ignored. At local (-5, -6) the
// depot's workshop, centred at x = -11.5 and 6.5 wide, gives dx = 6.5 - 3.25 = 3.25 and dz = -7,
// so it is 3.25 away. Within a block the figure is 0 or less.
float DistanceToYardProps(const StartYardSpec& yard, Vector3 p) {
    Vector3 local = LevelToYard(yard, p);
    float best = 1e30f;
    for (const YardBlock& b : YardBlocks(yard.kind)) {
        float dx = std::fabs(local.x - b.at.x) - b.size.x / 2;
        float dz = std::fabs(local.z - b.at.z) - b.size.z / 2;
        float d = dx <= 0 && dz <= 0 ? std::max(dx, dz)
                                     : std::hypot(std::max(dx, 0.0f), std::max(dz, 0.0f));
        best = std::min(best, d);
    }
    return best;
}

MeshData PavedSlabMesh(const PavedArea& area) {
    FaceMeshBuilder mesh;
    Quaternion turn = Quaternion::FromAngles(0, area.yaw, 0);
    // The underside goes 0.3 below the lower of the area and height 0, so a yard raised to 2 still
    // reaches down to -0.3, and one at -1 goes to -1.3.
    float top = area.position.y + kRoadTop + kPaveLift,
          bottom = std::min(area.position.y, 0.0f) - 0.3f;
    float hx = area.width / 2, hz = area.length / 2;
    auto at = [&](float x, float z, float y) {
        Vector3 p = area.position + turn * Vector3{x, 0, z};
        return Vector3{p.x, y, p.z};
    };
    Vector3 up = Vector3::Up();
    mesh.Quad(at(-hx, -hz, top), at(hx, -hz, top), at(hx, hz, top), at(-hx, hz, top), up);
    mesh.Quad(at(-hx, -hz, bottom), at(-hx, hz, bottom), at(hx, hz, bottom), at(hx, -hz, bottom),
              -up);
    Vector3 corners[4] = {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}};
    for (int i = 0; i < 4; ++i) {
        Vector3 a = corners[i], b = corners[(i + 1) % 4];
        // The corners are centred on the origin, so the middle of an edge points straight out: the
        // first edge's is (0, 0, -hz), which gives -z before the turn.
        Vector3 out = turn * ((a + b) * 0.5f).Normalized();
        mesh.Quad(at(a.x, a.z, top), at(b.x, b.z, top), at(b.x, b.z, bottom), at(a.x, a.z, bottom),
                  out);
    }
    MeshData data = mesh.Take();
    // True only while the top, the underside and all four sides are built.
    data.closed = true;
    return data;
}

Node* BuildStartYard(const StartYardSpec& yard, Node* parent) {
    const YardKind& kind = KindOf(yard.kind);
    Node* root = Node::Create("StartYard", parent);
    Node* ground = Node::Create("YardGround", root);
    auto* look = ground->Add<MeshShape>();
    look->kind = ShapeKind::Mesh;
    // The slab's points already include the yard's position and yaw, so the ground node is given
    // neither; setting them would apply them twice.
    look->mesh = std::make_shared<const MeshData>(PavedSlabMesh(YardGround(yard)));
    look->color = kind.ground;
    look->look = looks::kRoad;
    ground->Add<MeshCollider>()->mesh = look->mesh;

    Node* props = Node::Create("Yard_" + kind.name, root);
    props->transform().SetLocalPosition(yard.position);
    props->transform().SetLocalRotation(Turn(yard));
    models::AddMeshNode(props, "YardProps", {}, PropsMesh(kind), Color::White(), looks::kPlain);
    for (const YardBlock& b : YardBlocks(kind.name)) {
        Node* solid = Node::Create("YardSolid", props);
        solid->transform().SetLocalPosition(b.at);
        auto* box = solid->Add<BoxCollider>();
        box->size = b.size;
        box->center = {0, b.size.y / 2, 0};
    }
    return root;
}

}  // namespace content
