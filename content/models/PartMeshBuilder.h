#pragma once
// Builds triangle meshes in code from simple parts (boxes, cylinders, spheres, quads), each in
// its own colour and pose, into one MeshData the front end draws in a single call.
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/MeshShape.h"
#include "platform/engine/Node.h"

namespace models {

class PartMeshBuilder {
  public:
    // Every part added from now on takes this colour (vertex colours are written only when
    // one was set, so a mesh without colours takes its shape's colour).
    PartMeshBuilder& Paint(engine::Color c);

    void Box(engine::Vector3 centre, engine::Vector3 size,
             engine::Quaternion rotation = engine::Quaternion::Identity());
    // Which flat ends a cylinder gets: one stacked on another, or standing on a part, hides
    // its own, and the mesh stays closed.
    enum class Ends { Both, Top, None };
    // A cylinder along the rotated y axis; `segments` round its side.
    void Cylinder(engine::Vector3 centre, float radius, float height, int segments = 24,
                  engine::Quaternion rotation = engine::Quaternion::Identity(),
                  Ends ends = Ends::Both);
    // An ellipsoid with the given radii.
    void Sphere(engine::Vector3 centre, engine::Vector3 radii, int rings = 12, int segments = 24);
    // A flat quad a, b, c, d (counter-clockwise seen from its front). Seen from behind too, it
    // leaves the mesh open.
    void Quad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d);

    std::size_t triangleCount() const { return data_.triangleCount(); }
    std::shared_ptr<const engine::MeshData> Build() const;

  private:
    uint32_t Vertex(engine::Vector3 p, engine::Vector3 n);
    void Face(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);

    engine::MeshData data_;
    engine::Color color_ = engine::Color::White();
    bool painted_ = false;
    bool closed_ = true;  // only solids so far
};

// How many parts fit one every `every` metres from a start, all of them less than `span` from
// it: the count a row of ribs or rungs is laid by, so it can be reckoned without laying them.
inline int PartsWithin(float span, float every) {
    // A span of a whole number of steps leaves its end free: the quotient's rounding must not
    // put one more there.
    return span > 0 ? static_cast<int>(std::ceil(span / every - 1e-4f)) : 0;
}

// Triangles in a box as Box builds it: two on each face.
inline constexpr std::size_t kBoxTriangles = 12;

// A child node of `parent` at `at` that draws `mesh` in `color` with `look`.
engine::MeshShape* AddMeshNode(engine::Node* parent, const std::string& name, engine::Vector3 at,
                               std::shared_ptr<const engine::MeshData> mesh, engine::Color color,
                               const engine::ShapeLook& look);

}  // namespace models
