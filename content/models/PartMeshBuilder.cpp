/*
 * Gathers simple solids and quads into one growing set of vertices and triangle indices, which
 * Build copies out as a finished mesh. Each shape works out its corners in its own space, turns
 * and moves them, and appends them through Vertex and Triangle. Two pieces of state carry across
 * calls: the current colour, and whether the mesh is still made of solids alone. AddMeshNode then
 * puts a finished mesh on a node of its own.
 */
#include "content/models/PartMeshBuilder.h"

#include <cmath>

namespace models {

using namespace engine;

PartMeshBuilder& PartMeshBuilder::Paint(engine::Color c) {
    // Colours must be absent or match the positions one for one. A box added before the first
    // Paint has 24 vertices, which get 24 white entries here.
    if (!painted_) data_.colors.assign(data_.positions.size(), color_);
    painted_ = true;
    color_ = c;
    return *this;
}

uint32_t PartMeshBuilder::Vertex(Vector3 p, Vector3 n) {
    data_.positions.push_back(p);
    data_.normals.push_back(n);
    if (painted_) data_.colors.push_back(color_);
    return static_cast<uint32_t>(data_.positions.size() - 1);
}

void PartMeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    data_.indices.insert(data_.indices.end(), {a, b, c});
}

void PartMeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // One quad opens the whole mesh for good; Box calls Face directly to avoid this.
    closed_ = false;
    Face(a, b, c, d);
}

void PartMeshBuilder::Face(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // The normal comes from the first three corners, so these must not lie in a line. The fourth
    // may repeat the third to make a lone triangle, as the turn sign's arrowhead does.
    Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
    uint32_t i = Vertex(a, n), j = Vertex(b, n), k = Vertex(c, n), l = Vertex(d, n);
    Triangle(i, j, k);
    Triangle(i, k, l);
}

// Corners aren't shared between faces, which keeps the edges hard. Sizes must be positive: a
// single negative one mirrors the box and turns its faces inwards.
void PartMeshBuilder::Box(Vector3 centre, Vector3 size, Quaternion rotation) {
    Vector3 h = size * 0.5f;
    auto p = [&](float x, float y, float z) {
        return centre + rotation * Vector3{x * h.x, y * h.y, z * h.z};
    };
    Face(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1));  // back
    Face(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));      // front
    Face(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1));  // left
    Face(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1));      // right
    Face(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1));  // bottom
    Face(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1));      // top
}

void PartMeshBuilder::Cylinder(Vector3 centre, float radius, float height, int segments,
                               Quaternion rotation, Ends ends) {
    segments = std::max(3, segments);
    float hh = height / 2;
    auto at = [&](Vector3 local) { return centre + rotation * local; };
    Vector3 up = rotation * Vector3::Up();
    uint32_t topCentre = Vertex(at({0, hh, 0}), up), bottomCentre = Vertex(at({0, -hh, 0}), -up);
    uint32_t first = static_cast<uint32_t>(data_.positions.size());
    // One step more than there are segments: the last repeats the first position, so the closing
    // segment finds its next four vertices without wrapping round.
    for (int i = 0; i <= segments; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        Vector3 ring{std::cos(a) * radius, 0, std::sin(a) * radius};
        Vector3 n = rotation * Vector3{std::cos(a), 0, std::sin(a)};
        Vertex(at(ring + Vector3{0, hh, 0}), n);     // side, top
        Vertex(at(ring + Vector3{0, -hh, 0}), n);    // side, bottom
        Vertex(at(ring + Vector3{0, hh, 0}), up);    // cap, top
        Vertex(at(ring + Vector3{0, -hh, 0}), -up);  // cap, bottom
    }
    for (int i = 0; i < segments; ++i) {
        uint32_t a = first + static_cast<uint32_t>(i) * 4, b = a + 4;
        Triangle(a, b, a + 1);
        Triangle(b, b + 1, a + 1);
        // Leaving out an end doesn't mark the mesh open, so the caller must see that another part
        // hides it.
        if (ends != Ends::None) Triangle(topCentre, b + 2, a + 2);
        if (ends == Ends::Both) Triangle(bottomCentre, a + 3, b + 3);
    }
}

void PartMeshBuilder::Sphere(Vector3 centre, Vector3 radii, int rings, int segments) {
    // With a single ring both triangle tests below would fail and nothing would be drawn.
    rings = std::max(2, rings);
    segments = std::max(3, segments);
    uint32_t first = static_cast<uint32_t>(data_.positions.size());
    for (int r = 0; r <= rings; ++r) {
        float th = 3.14159265f * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            float ph = 6.2831853f * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 unit{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
            // Dividing by the radii keeps normals square to a squashed surface, where the plain
            // direction would lean. The floor of 1e-4 prevents division by a zero radius.
            Vector3 n{unit.x / std::max(1e-4f, radii.x), unit.y / std::max(1e-4f, radii.y),
                      unit.z / std::max(1e-4f, radii.z)};
            Vertex(centre + Vector3::Scale(unit, radii), n.Normalized());
        }
    }
    uint32_t row = static_cast<uint32_t>(segments) + 1;
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // With 8 segments a row holds 9 vertices, so a = first + 11 gives b = first + 12, c =
            // first + 21 and d = first + 20.
            uint32_t a = first + r * row + s, b = a + 1, c = a + row + 1, d = a + row;
            // The first and last rings meet in a point: half their quads would be slivers of
            // no area, which still cost the GPU a setup each.
            if (r > 0) Triangle(a, b, c);
            if (r + 1 < static_cast<uint32_t>(rings)) Triangle(a, c, d);
        }
}

std::shared_ptr<const engine::MeshData> PartMeshBuilder::Build() const {
    // A copy, so the builder can take more parts and build again without touching this mesh.
    auto mesh = std::make_shared<engine::MeshData>(data_);
    mesh->closed = closed_ && !data_.indices.empty();
    return mesh;
}

// The mesh is shared, not copied, so many nodes can draw one. The returned shape lets the caller
// adjust it afterwards, as AddGroundRing does to stop its shadow.
MeshShape* AddMeshNode(Node* parent, const std::string& name, Vector3 at,
                       std::shared_ptr<const MeshData> mesh, Color color, const ShapeLook& look) {
    Node* o = Node::Create(name, parent);
    o->transform().SetLocalPosition(at);
    auto* s = o->Add<MeshShape>();
    s->kind = ShapeKind::Mesh;
    s->mesh = std::move(mesh);
    s->color = color;
    s->look = look;
    return s;
}

}  // namespace models
