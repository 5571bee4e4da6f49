#pragma once
// A static collider of triangles: the solid form of a road, kerb or ramp mesh. It stands only
// where it is placed (no body moves it) and is never a trigger volume; a physics backend
// builds its own triangle shape from the same mesh data the front end draws.
#include <memory>
#include <vector>

#include "platform/engine/MeshShape.h"
#include "platform/engine/Physics.h"

namespace engine {

// Boxes round runs of consecutive triangles, in the mesh's space. A mesh is built piece by
// piece, so each run lies close together, and a line need look only into the runs whose boxes it
// crosses, and into a run only when its group's box is crossed.
struct TriangleRuns {
    static constexpr std::size_t kTriangles = 32;  // a run's, the last perhaps fewer
    static constexpr std::size_t kRuns = 32;       // a group's
    std::vector<Bounds> runs, groups;
};

class MeshCollider : public Collider {
  public:
    std::shared_ptr<const MeshData> mesh;  // in the node's local space
    Bounds bounds() const override;
    // The mesh's runs, found once per mesh.
    const TriangleRuns& Runs() const;

  protected:
    bool shapeKey(Bounds& key) const override {
        key = LocalBox();
        return true;
    }

  private:
    const Bounds& LocalBox() const;
    // The mesh's own box, found once per mesh: the trigger pass asks for bounds every step.
    mutable std::shared_ptr<const MeshData> boundsOf_, runsOf_;
    mutable Bounds local_;
    mutable TriangleRuns runs_;
};

}  // namespace engine
