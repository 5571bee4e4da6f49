#pragma once
// A static collider of triangles: the solid form of a road, kerb or ramp mesh. It stands only
// where it is placed (no body moves it) and is never a trigger volume; a physics backend
// builds its own triangle shape from the same mesh data the front end draws.
#include <memory>

#include "platform/engine/MeshShape.h"
#include "platform/engine/Physics.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    std::shared_ptr<const MeshData> mesh;  // in the node's local space
    Bounds bounds() const override;

  protected:
    bool shapeKey(Bounds& key) const override {
        key = LocalBox();
        return true;
    }

  private:
    const Bounds& LocalBox() const;
    // The mesh's own box, found once per mesh: the trigger pass asks for bounds every step.
    mutable std::shared_ptr<const MeshData> boundsOf_;
    mutable Bounds local_;
};

}  // namespace engine
