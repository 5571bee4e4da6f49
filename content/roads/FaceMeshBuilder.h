#pragma once
// Grows a triangle mesh a face at a time, each face wound counter-clockwise seen from the
// side its normal points to, whatever order the corners come in.
#include "platform/engine/MeshShape.h"

namespace content {

class FaceMeshBuilder {
  public:
    // A flat four-cornered face through a, b, c, d (in order round it), facing `normal`.
    void Quad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
              engine::Vector3 normal);
    void Triangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 normal);
    // Adds another mesh's triangles as they are.
    void Append(const engine::MeshData& other);
    bool empty() const { return mesh_.indices.empty(); }
    const engine::MeshData& mesh() const { return mesh_; }
    engine::MeshData Take() { return std::move(mesh_); }

  private:
    uint32_t Vertex(engine::Vector3 p, engine::Vector3 normal);
    engine::MeshData mesh_;
};

}  // namespace content
