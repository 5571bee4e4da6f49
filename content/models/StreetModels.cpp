#include "content/models/StreetModels.h"

#include <cmath>
#include <map>
#include <tuple>

#include "content/kit/SurfaceLook.h"
#include "content/models/PartMeshBuilder.h"

namespace models {

namespace looks = content::looks;

using namespace engine;

namespace {

const Color kGlass{0.16f, 0.24f, 0.34f, 1};
const Color kTyre{0.08f, 0.08f, 0.09f, 1};
const Color kRim{0.6f, 0.62f, 0.65f, 1};

struct BuildingStyle {
    Color wall, trim, roof;
    bool pitched;
    float floor;  // metres a storey
};

const BuildingStyle kBuildings[kBuildingStyles] = {
    {{0.85f, 0.78f, 0.62f, 1}, {0.95f, 0.93f, 0.88f, 1}, {0.6f, 0.25f, 0.18f, 1}, true, 3.0f},
    {{0.62f, 0.66f, 0.72f, 1}, {0.45f, 0.48f, 0.52f, 1}, {0.35f, 0.36f, 0.38f, 1}, false, 3.4f},
    {{0.62f, 0.3f, 0.22f, 1}, {0.9f, 0.88f, 0.82f, 1}, {0.25f, 0.25f, 0.28f, 1}, false, 3.2f},
};

// Windows on one wall: `face` turns +z onto the wall, `half` is half the wall's width, the wall
// `depth` from the centre; the front wall keeps its middle for the door.
int Storeys(float height, float storey) {
    return std::max(1, static_cast<int>(height / storey));
}

int WindowsAcross(float width) {
    return std::max(1, static_cast<int>(width / 2.6f));
}

void Windows(PartMeshBuilder& b, const BuildingStyle& s, Quaternion face, float half, float depth,
             float height, bool front) {
    int floors = Storeys(height, s.floor);
    int across = WindowsAcross(half * 2);
    for (int f = 0; f < floors; ++f)
        for (int i = 0; i < across; ++i) {
            float x =
                -half + (static_cast<float>(i) + 0.5f) * (half * 2 / static_cast<float>(across));
            float y = s.floor * (static_cast<float>(f) + 0.55f);
            if (front && f == 0 && std::fabs(x) < 1.4f) continue;  // the door's place
            b.Paint(s.trim).Box(face * Vector3{x, y, depth}, {1.5f, 1.7f, 0.12f}, face);
            b.Paint(kGlass).Box(face * Vector3{x, y, depth + 0.04f}, {1.2f, 1.4f, 0.1f}, face);
        }
}

std::shared_ptr<const MeshData> BuildingMesh(Vector3 size, int style) {
    const BuildingStyle& s = kBuildings[style % kBuildingStyles];
    PartMeshBuilder b;
    const float hx = size.x / 2, hz = size.z / 2, h = size.y;
    b.Paint(s.wall).Box({0, h / 2, 0}, size);
    b.Paint(s.trim).Box({0, 0.25f, 0}, {size.x + 0.2f, 0.5f, size.z + 0.2f});  // the plinth
    for (int side = 0; side < 4; ++side) {
        Quaternion face = Quaternion::FromAngles(0, 90.0f * static_cast<float>(side), 0);
        bool across = side % 2 == 1;
        Windows(b, s, face, across ? hz : hx, across ? hx : hz, h, side == 0);
    }
    // The door, with a step and a canopy over it.
    b.Paint({0.35f, 0.22f, 0.12f, 1}).Box({0, 1.1f, hz + 0.04f}, {1.3f, 2.2f, 0.1f});
    b.Paint(s.trim).Box({0, 2.4f, hz + 0.5f}, {2.2f, 0.15f, 1.0f});
    b.Box({0, 0.08f, hz + 0.5f}, {1.8f, 0.16f, 1.0f});
    if (s.pitched) {
        // A gabled roof along x: two slopes and the two gable ends.
        const float rise = std::min(size.z * 0.35f, 3.5f), o = 0.4f;
        Vector3 l0{-hx - o, h, -hz - o}, l1{hx + o, h, -hz - o}, r0{-hx - o, h, hz + o},
            r1{hx + o, h, hz + o}, t0{-hx - o, h + rise, 0}, t1{hx + o, h + rise, 0};
        b.Paint(s.roof).Quad(l0, t0, t1, l1);
        b.Quad(r1, t1, t0, r0);
        b.Paint(s.wall);
        b.Quad({-hx, h, -hz}, {-hx, h, hz}, {-hx, h + rise, 0}, {-hx, h + rise, 0});
        b.Quad({hx, h, hz}, {hx, h, -hz}, {hx, h + rise, 0}, {hx, h + rise, 0});
    } else {
        b.Paint(s.trim).Box({0, h + 0.3f, 0}, {size.x + 0.3f, 0.6f, size.z + 0.3f});  // parapet
        b.Paint(s.roof).Box({0, h + 0.35f, 0}, {size.x - 0.4f, 0.6f, size.z - 0.4f});
        b.Paint({0.55f, 0.56f, 0.58f, 1}).Box({hx * 0.4f, h + 1.1f, -hz * 0.3f}, {2, 1.2f, 1.6f});
    }
    return b.Build();
}

void Wheel(PartMeshBuilder& b, Vector3 at, float radius, float width) {
    Quaternion side = Quaternion::FromAngles(0, 0, 90);
    b.Paint(kTyre).Cylinder(at, radius, width, 14, side);
    b.Paint(kRim).Cylinder(at + Vector3{at.x > 0 ? 0.02f : -0.02f, 0, 0}, radius * 0.55f, width, 10,
                           side);
}

std::shared_ptr<const MeshData> VehicleMesh(Vector3 size, bool van, Color paint) {
    PartMeshBuilder b;
    const float w = size.x * 0.85f, len = size.z, r = 0.34f;
    const float hx = w / 2, hz = len / 2;
    if (van) {
        b.Paint(paint).Box({0, r + 0.95f, -0.2f}, {w, 1.75f, len - 0.4f});
        b.Box({0, r + 0.55f, hz - 0.4f}, {w, 0.9f, 0.8f});  // the bonnet
        b.Paint(kGlass).Box({0, r + 1.25f, hz - 0.62f}, {w - 0.2f, 0.7f, 0.1f},
                            Quaternion::FromAngles(-20, 0, 0));
        for (float s : {-1.0f, 1.0f})
            b.Box({s * (hx + 0.01f), r + 1.3f, hz - 1.2f}, {0.05f, 0.6f, 0.9f});
    } else {
        b.Paint(paint).Box({0, r + 0.35f, 0}, {w, 0.7f, len});
        b.Box({0, r + 0.95f, -0.2f}, {w - 0.15f, 0.55f, len * 0.5f});  // the cabin
        b.Paint(kGlass).Box({0, r + 0.95f, -0.2f + len * 0.25f + 0.02f}, {w - 0.3f, 0.45f, 0.06f});
        b.Box({0, r + 0.95f, -0.2f - len * 0.25f - 0.02f}, {w - 0.3f, 0.45f, 0.06f});
        for (float s : {-1.0f, 1.0f})
            b.Box({s * (hx - 0.07f), r + 0.95f, -0.2f}, {0.06f, 0.42f, len * 0.44f});
    }
    b.Paint({0.15f, 0.15f, 0.16f, 1}).Box({0, r + 0.1f, hz + 0.02f}, {w + 0.05f, 0.2f, 0.12f});
    b.Box({0, r + 0.1f, -hz - 0.02f}, {w + 0.05f, 0.2f, 0.12f});
    for (float s : {-1.0f, 1.0f}) {
        b.Paint({1, 0.96f, 0.8f, 1})
            .Box({s * (hx - 0.25f), r + 0.45f, hz + 0.01f}, {0.3f, 0.14f, 0.05f});
        b.Paint({0.8f, 0.08f, 0.06f, 1})
            .Box({s * (hx - 0.2f), r + 0.5f, -hz - 0.01f}, {0.25f, 0.14f, 0.05f});
        for (float z : {hz - 0.85f, -hz + 0.8f}) Wheel(b, {s * (hx - 0.1f), r, z}, r, 0.24f);
    }
    return b.Build();
}

}  // namespace

void AddBuildingModel(Node* parent, Vector3 size, int style) {
    static std::map<std::tuple<int, int, int, int>, std::shared_ptr<const MeshData>> built;
    auto key = std::make_tuple(style % kBuildingStyles, static_cast<int>(size.x * 10),
                               static_cast<int>(size.y * 10), static_cast<int>(size.z * 10));
    auto& mesh = built[key];
    if (!mesh) mesh = BuildingMesh(size, style);
    AddMeshNode(parent, "Building", {}, mesh, Color::White(), looks::kPlain);
}

void AddVehicleModel(Node* parent, Vector3 size, uint32_t variant) {
    static const Color paints[] = {{0.75f, 0.1f, 0.1f, 1}, {0.15f, 0.3f, 0.7f, 1},
                                   {0.9f, 0.9f, 0.88f, 1}, {0.2f, 0.2f, 0.22f, 1},
                                   {0.85f, 0.7f, 0.1f, 1}, {0.25f, 0.55f, 0.3f, 1}};
    static std::map<std::tuple<uint32_t, int, int, int>, std::shared_ptr<const MeshData>> built;
    const uint32_t kinds = 2 * std::size(paints);
    uint32_t v = variant % kinds;
    auto key = std::make_tuple(v, static_cast<int>(size.x * 10), static_cast<int>(size.y * 10),
                               static_cast<int>(size.z * 10));
    auto& mesh = built[key];
    if (!mesh) mesh = VehicleMesh(size, v % 2 == 1, paints[v / 2]);
    AddMeshNode(parent, "Vehicle", {}, mesh, Color::White(), looks::kPlain);
}

namespace {

// The ribs down each side of a trailer's load box, one every 0.8 m.
int TrailerRibs(Vector3 size) {
    return PartsWithin(size.z - 1.0f, 0.8f);
}

std::shared_ptr<const MeshData> TrailerMesh(Vector3 size, Color color) {
    PartMeshBuilder b;
    const float ground = -size.y / 2, hz = size.z / 2, hx = size.x / 2;
    const float deck = ground + 1.25f;
    // The load box on a flat deck, ribbed down its sides.
    const float boxH = size.y - 1.35f;
    b.Paint(color).Box({0, deck + 0.1f + boxH / 2, 0}, {size.x, boxH, size.z - 0.2f});
    Color rib{color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, 1};
    for (int i = 0, ribs = TrailerRibs(size); i < ribs; ++i)
        for (float s : {-1.0f, 1.0f})
            b.Paint(rib).Box({s * (hx + 0.02f), deck + 0.1f + boxH / 2,
                              -hz + 0.6f + 0.8f * static_cast<float>(i)},
                             {0.05f, boxH - 0.2f, 0.12f});
    b.Paint({0.2f, 0.2f, 0.22f, 1}).Box({0, deck, 0}, {size.x, 0.2f, size.z});
    // The chassis rails, the kingpin plate and pin at the front, the landing legs.
    b.Paint({0.12f, 0.12f, 0.13f, 1});
    for (float s : {-0.5f, 0.5f}) b.Box({s, deck - 0.25f, 0}, {0.18f, 0.3f, size.z - 0.2f});
    b.Box({0, deck - 0.15f, hz - 1.1f}, {1.4f, 0.08f, 1.4f});
    b.Paint({0.6f, 0.6f, 0.62f, 1}).Cylinder({0, deck - 0.3f, hz - 1.0f}, 0.06f, 0.25f, 10);
    for (float s : {-1.0f, 1.0f}) {
        b.Paint({0.45f, 0.45f, 0.48f, 1})
            .Box({s * (hx - 0.4f), (ground + deck) / 2, hz - 2.6f},
                 {0.12f, deck - ground - 0.2f, 0.12f});
        b.Box({s * (hx - 0.4f), ground + 0.05f, hz - 2.6f}, {0.35f, 0.1f, 0.35f});
        for (float z : {-hz + 1.2f, -hz + 2.3f})
            Wheel(b, {s * (hx - 0.3f), ground + 0.5f, z}, 0.5f, 0.5f);
    }
    // Rear lights and a bumper bar.
    b.Paint({0.8f, 0.08f, 0.06f, 1});
    for (float s : {-1.0f, 1.0f})
        b.Box({s * (hx - 0.3f), deck - 0.3f, -hz - 0.05f}, {0.3f, 0.15f, 0.06f});
    b.Paint({0.3f, 0.3f, 0.32f, 1})
        .Box({0, deck - 0.55f, -hz + 0.05f}, {size.x - 0.2f, 0.12f, 0.12f});
    return b.Build();
}

// How a stack of `size` is cut into containers, and the ribs down each one's sides.
struct StackPlan {
    int tiers, rows, cols, ribs;
    Vector3 cell;
};

StackPlan PlanStack(Vector3 size) {
    // Boxes 2.6 m high and about 6 m long, side by side along the stack's length.
    StackPlan p;
    p.tiers = std::max(1, static_cast<int>(std::round(size.y / 2.6f)));
    p.rows = std::max(1, static_cast<int>(std::round(size.z / 6.1f)));
    p.cols = std::max(1, static_cast<int>(std::round(size.x / 2.45f)));
    p.cell = {size.x / static_cast<float>(p.cols), size.y / static_cast<float>(p.tiers),
              size.z / static_cast<float>(p.rows)};
    p.ribs = PartsWithin(p.cell.z - 0.7f, 0.6f);  // one every 0.6 m, 0.4 m in from each end
    return p;
}

}  // namespace

void AddTrailerModel(Node* parent, Vector3 size, Color color) {
    AddMeshNode(parent, "Trailer", {}, TrailerMesh(size, color), Color::White(), looks::kPlain);
}

std::size_t TrailerTriangles(Vector3 size) {
    // Everything but the ribs is the same whatever the size: a trailer too short for one.
    static const std::size_t fixed = TrailerMesh({2.5f, 4, 0.5f}, Color::White())->triangleCount();
    return fixed + 2 * kBoxTriangles * static_cast<std::size_t>(TrailerRibs(size));
}

std::size_t ContainerStackTriangles(Vector3 size) {
    const StackPlan p = PlanStack(size);
    // Each container: its box, its ribs on both sides, two locking bars at each end.
    const std::size_t perContainer = kBoxTriangles * (1 + 2 * static_cast<std::size_t>(p.ribs) + 4);
    return static_cast<std::size_t>(p.tiers) * static_cast<std::size_t>(p.rows) *
           static_cast<std::size_t>(p.cols) * perContainer;
}

std::size_t BuildingTriangles(Vector3 size) {
    // The walls, plinth, door, canopy, step and roof take under 120; every window two boxes, at
    // the lowest storey height of the styles.
    float lowest = kBuildings[0].floor;
    for (const BuildingStyle& s : kBuildings) lowest = std::min(lowest, s.floor);
    const std::size_t storeys = static_cast<std::size_t>(Storeys(size.y, lowest));
    const std::size_t round =
        2 * static_cast<std::size_t>(WindowsAcross(size.x) + WindowsAcross(size.z));
    return 120 + 2 * kBoxTriangles * storeys * round;
}

namespace {}  // namespace

void AddContainerStack(Node* parent, Vector3 size, Color color) {
    PartMeshBuilder b;
    const StackPlan plan = PlanStack(size);
    const Vector3 cell = plan.cell;
    int n = 0;
    for (int t = 0; t < plan.tiers; ++t)
        for (int r = 0; r < plan.rows; ++r)
            for (int c = 0; c < plan.cols; ++c, ++n) {
                float k = 0.75f + 0.08f * static_cast<float>((n * 7) % 5);
                Color shade{std::min(1.0f, color.r * k), std::min(1.0f, color.g * k),
                            std::min(1.0f, color.b * k), 1};
                Vector3 centre{-size.x / 2 + cell.x * (static_cast<float>(c) + 0.5f),
                               -size.y / 2 + cell.y * (static_cast<float>(t) + 0.5f),
                               -size.z / 2 + cell.z * (static_cast<float>(r) + 0.5f)};
                b.Paint(shade).Box(centre, cell - Vector3{0.06f, 0.06f, 0.06f});
                Color rib{shade.r * 0.8f, shade.g * 0.8f, shade.b * 0.8f, 1};
                b.Paint(rib);
                for (int i = 0; i < plan.ribs; ++i)
                    for (float sx : {-1.0f, 1.0f})
                        b.Box(centre + Vector3{sx * (cell.x / 2 - 0.01f), 0,
                                               -cell.z / 2 + 0.4f + 0.6f * static_cast<float>(i)},
                              {0.04f, cell.y - 0.3f, 0.1f});
                // The doors' locking bars at the stack's ends.
                for (float sz : {-1.0f, 1.0f})
                    for (float x : {-cell.x * 0.2f, cell.x * 0.2f})
                        b.Box(centre + Vector3{x, 0, sz * (cell.z / 2 - 0.01f)},
                              {0.06f, cell.y - 0.3f, 0.04f});
            }
    AddMeshNode(parent, "Containers", {}, b.Build(), Color::White(), looks::kPlain);
}

std::shared_ptr<const MeshData> HillsMesh(Vector3 min, Vector3 max, float margin) {
    PartMeshBuilder b;
    const Color foot{0.3f, 0.47f, 0.27f, 1}, crest{0.42f, 0.52f, 0.46f, 1};
    const float x0 = min.x - margin, x1 = max.x + margin, z0 = min.z - margin, z1 = max.z + margin;
    // Walk the rectangle's edge; each step raises a ridge sloping away from the level.
    const Vector3 corners[] = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
    Vector3 centre{(x0 + x1) / 2, 0, (z0 + z1) / 2};
    uint32_t seed = 2166136261u;
    auto height = [&] {
        seed = seed * 1664525u + 1013904223u;
        return 22.0f + static_cast<float>(seed >> 8 & 0xffff) / 65535.0f * 55.0f;
    };
    // Every face of the hills looks up, whichever way round the rectangle it was walked.
    auto face = [&](Vector3 p, Vector3 q, Vector3 r, Vector3 s) {
        if (Vector3::Cross(q - p, r - p).y >= 0)
            b.Quad(p, q, r, s);
        else
            b.Quad(p, s, r, q);
    };
    for (int side = 0; side < 4; ++side) {
        Vector3 a = corners[side], c = corners[(side + 1) % 4];
        float len = Vector3::Distance(a, c);
        int steps = std::max(2, static_cast<int>(len / 45));
        Vector3 out = (Vector3::Lerp(a, c, 0.5f) - centre);
        out.y = 0;
        out = out.Normalized();
        float hPrev = height();
        for (int i = 0; i < steps; ++i) {
            float h = i + 1 == steps ? hPrev : height();
            Vector3 p = Vector3::Lerp(a, c, static_cast<float>(i) / steps) - out * 30;
            Vector3 q = Vector3::Lerp(a, c, static_cast<float>(i + 1) / steps) - out * 30;
            Vector3 pTop = p + out * 70 + Vector3{0, hPrev, 0},
                    qTop = q + out * 70 + Vector3{0, h, 0};
            Vector3 pFar = p + out * 160, qFar = q + out * 160;
            // The slope facing the level, in two bands so the crest is paler, then its back.
            Vector3 pMid = Vector3::Lerp(p, pTop, 0.5f), qMid = Vector3::Lerp(q, qTop, 0.5f);
            b.Paint(foot);
            face(p, pMid, qMid, q);
            b.Paint(crest);
            face(pMid, pTop, qTop, qMid);
            face(pTop, pFar, qFar, qTop);
            hPrev = h;
        }
    }
    return b.Build();
}

}  // namespace models
