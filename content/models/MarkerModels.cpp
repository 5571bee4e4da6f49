#include "content/models/MarkerModels.h"

#include <cmath>

#include "content/kit/SurfaceLook.h"
#include "content/models/PartMeshBuilder.h"

namespace models {

namespace looks = content::looks;

using namespace engine;

namespace {

const Color kWhite{0.95f, 0.95f, 0.93f, 1};
const Color kRed{0.85f, 0.12f, 0.1f, 1};
const Color kPostGrey{0.55f, 0.57f, 0.6f, 1};
const Color kSignBlue{0.1f, 0.3f, 0.75f, 1};
const Color kDark{0.08f, 0.08f, 0.09f, 1};
const Color kArrowYellow{1.0f, 0.82f, 0.1f, 1};

// A flat chevron lying on the ground, its point at `tip`, arms `arm` long.
void Chevron(PartMeshBuilder& b, Vector3 tip, float arm, float width) {
    for (float side : {-1.0f, 1.0f}) {
        Quaternion turn = Quaternion::FromAngles(0, side * 45, 0);
        Vector3 mid = tip + turn * Vector3{0, 0, -arm / 2} + Vector3{side * width * 0.35f, 0, 0};
        b.Box(mid, {width, 0.02f, arm}, turn);
    }
}

// A flat octagon on the ground round `centre`, facing up.
void GroundOval(PartMeshBuilder& b, Vector3 centre, float halfWidth, float halfLength) {
    Vector3 p[8];
    for (int k = 0; k < 8; ++k) {
        // Round the other way from the ring's quads, so the faces look up.
        float a = -0.7853982f * static_cast<float>(k);
        p[k] = centre + Vector3{std::cos(a) * halfWidth, 0, std::sin(a) * halfLength};
    }
    b.Quad(p[0], p[1], p[2], p[3]);
    b.Quad(p[0], p[3], p[4], p[7]);
    b.Quad(p[4], p[5], p[6], p[7]);
}

}  // namespace

std::shared_ptr<const MeshData> BootPrintsMesh() {
    static std::shared_ptr<const MeshData> mesh;
    if (mesh) return mesh;
    PartMeshBuilder b;
    const float k = 1.5f;  // larger than life, to be seen from behind the walker
    for (float side : {-1.0f, 1.0f}) {
        // The right foot a little ahead of the left, as in a stride: sole, then heel.
        Vector3 at{side * 0.1f * k, 0, side * 0.08f * k};
        GroundOval(b, at + Vector3{0, 0, 0.06f * k}, 0.055f * k, 0.085f * k);
        GroundOval(b, at + Vector3{0, 0, -0.1f * k}, 0.045f * k, 0.05f * k);
    }
    mesh = b.Build();
    return mesh;
}

MeshShape* AddCheckpointGate(Node* parent, float span) {
    const float height = 5.2f, half = span / 2;
    PartMeshBuilder b;
    for (float side : {-1.0f, 1.0f}) {
        b.Paint(kDark).Box({side * half, 0.15f, 0}, {0.7f, 0.3f, 0.7f});  // footing
        // Posts striped red and white, as barriers are: the stripes stand on the footing and
        // on each other, so only the top one needs an end.
        for (int i = 0; i < 5; ++i)
            b.Paint(i % 2 ? kWhite : kRed)
                .Cylinder({side * half, 0.3f + (static_cast<float>(i) + 0.5f) * 0.98f, 0}, 0.18f,
                          0.98f, 14, Quaternion::Identity(),
                          i == 4 ? PartMeshBuilder::Ends::Top : PartMeshBuilder::Ends::None);
    }
    // The beam, in blocks of red and white across the road.
    const int blocks = std::max(3, static_cast<int>(span / 1.4f)) | 1;
    const float block = (span + 0.6f) / static_cast<float>(blocks);
    for (int i = 0; i < blocks; ++i)
        b.Paint(i % 2 ? kWhite : kRed)
            .Box({-half - 0.3f + (static_cast<float>(i) + 0.5f) * block, height, 0},
                 {block, 0.6f, 0.45f});
    AddMeshNode(parent, "Gate", {}, b.Build(), Color::White(), looks::kPlain);
    // The lamp bar hangs under the beam and takes its shape's colour, so it can be lit.
    PartMeshBuilder lamps;
    for (int i = 0; i < blocks; ++i)
        lamps.Box({-half + 0.4f +
                       (static_cast<float>(i) + 0.5f) * (span - 0.8f) / static_cast<float>(blocks),
                   height - 0.45f, 0},
                  {0.35f, 0.22f, 0.3f});
    return AddMeshNode(parent, "GateLamps", {}, lamps.Build(), {0.35f, 0.35f, 0.35f, 1},
                       looks::kPlain);
}

MeshShape* AddGroundRing(Node* parent, float radius, Color color) {
    PartMeshBuilder b;
    const int segments = 40;
    // Clear of the carriageway and its paint, which stand a few centimetres proud of the ground.
    const float inner = radius - 0.12f, outer = radius + 0.12f, y = 0.08f;
    for (int i = 0; i < segments; ++i) {
        float a0 = 6.2831853f * static_cast<float>(i) / segments;
        float a1 = 6.2831853f * static_cast<float>(i + 1) / segments;
        auto at = [&](float r, float a) { return Vector3{std::cos(a) * r, y, std::sin(a) * r}; };
        // Ordered so the face looks up.
        b.Quad(at(inner, a0), at(inner, a1), at(outer, a1), at(outer, a0));
    }
    MeshShape* ring = AddMeshNode(parent, "Ring", {}, b.Build(), color, looks::kLamp);
    ring->look.castsShadow = false;  // flat on the ground: it glows, it shades nothing
    return ring;
}

void AddTurnSign(Node* parent, bool right) {
    const float s = right ? 1.0f : -1.0f;
    PartMeshBuilder b;
    b.Paint(kPostGrey).Cylinder({0, 1.4f, 0}, 0.07f, 2.8f, 10);
    b.Paint(kWhite).Box({0, 2.95f, 0.02f}, {1.42f, 1.42f, 0.06f});
    b.Paint(kSignBlue).Box({0, 2.95f, -0.02f}, {1.3f, 1.3f, 0.06f});
    // A bent arrow on the board's face: up from the bottom, then off to the turn's side.
    const float z = -0.06f;
    b.Paint(kWhite).Box({-s * 0.22f, 2.72f, z}, {0.2f, 0.62f, 0.02f});
    b.Box({-s * 0.02f, 3.0f, z}, {0.6f, 0.2f, 0.02f});
    Vector3 tip{s * 0.48f, 3.0f, z - 0.01f}, top{s * 0.22f, 3.26f, z - 0.01f},
        bottom{s * 0.22f, 2.74f, z - 0.01f};
    if (right)
        b.Quad(top, tip, bottom, bottom);
    else
        b.Quad(bottom, tip, top, top);
    AddMeshNode(parent, "TurnSign", {}, b.Build(), Color::White(), looks::kPlain);
}

void AddGroundArrow(Node* parent, float length) {
    PartMeshBuilder b;
    b.Paint(kArrowYellow);
    const int chevrons = 3;
    for (int i = 0; i < chevrons; ++i)
        Chevron(b, {0, 0.05f, -length / 2 + length * (static_cast<float>(i) + 1) / chevrons}, 1.3f,
                0.35f);
    AddMeshNode(parent, "HitchArrow", {}, b.Build(), Color::White(), looks::kPlain);
}

namespace {

// The rungs across a guide, one every 2.5 m from 0.5 m in, the last at most at its far end.
int GuideRungs(Vector3 size) {
    return size.z >= 0.5f ? static_cast<int>(std::floor((size.z - 0.5f) / 2.5f)) + 1 : 0;
}

}  // namespace

std::size_t ReversingGuideTriangles(Vector3 size) {
    return kBoxTriangles * (2 + static_cast<std::size_t>(GuideRungs(size)));
}

void AddReversingGuide(Node* parent, Vector3 size, Color color) {
    PartMeshBuilder b;
    b.Paint(color);
    const float hx = size.x / 2, hz = size.z / 2, y = 0.02f;
    for (float s : {-1.0f, 1.0f}) b.Box({s * hx, y, 0}, {0.18f, 0.02f, size.z});
    for (int i = 0, rungs = GuideRungs(size); i < rungs; ++i)
        b.Box({0, y, -hz + 0.5f + 2.5f * static_cast<float>(i)}, {size.x, 0.02f, 0.14f});
    AddMeshNode(parent, "Guide", {}, b.Build(), Color::White(), looks::kPlain);
}

void AddGoalFlag(Node* parent) {
    PartMeshBuilder b;
    b.Paint(kWhite).Cylinder({0, 2.4f, 0}, 0.07f, 4.8f, 10);
    b.Paint(kArrowYellow).Sphere({0, 4.85f, 0}, {0.12f, 0.12f, 0.12f}, 6, 10);
    const int cols = 5, rows = 3;
    const float cell = 0.34f;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            b.Paint((r + c) % 2 ? kWhite : kDark)
                .Box({0.1f + (static_cast<float>(c) + 0.5f) * cell,
                      4.6f - (static_cast<float>(r) + 0.5f) * cell, 0},
                     {cell, cell, 0.03f});
    AddMeshNode(parent, "GoalFlag", {}, b.Build(), Color::White(), looks::kPlain);
}

}  // namespace models
