#pragma once
// What a front end draws for a node of the world: a shape, its colour and the name of its
// look. Simple solids are primitives sized by `size`; anything else (roads, kerbs, models)
// is a mesh of triangles that content builds once and shares between nodes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class ShapeKind { Box, Cylinder, Sphere, Plane, Mesh };

// Triangles in the node's local space (before `size`, which scales a mesh too).
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;   // one per position
    std::vector<Color> colors;      // one per position; empty: the shape's colour
    std::vector<uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
    std::size_t triangleCount() const { return indices.size() / 3; }
};

class MeshShape : public Component {
  public:
    ShapeKind kind = ShapeKind::Box;
    Vector3 size = Vector3::One();  // local size before the transform's scale
    Vector3 offset = Vector3::Zero();
    Color color{0.7f, 0.7f, 0.7f, 1};
    std::string material;                  // a name for the look ("road", "truck_body", ...)
    std::shared_ptr<const MeshData> mesh;  // for ShapeKind::Mesh
};

}  // namespace engine
