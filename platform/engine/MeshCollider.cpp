#include "platform/engine/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"

namespace engine {

const Bounds& MeshCollider::LocalBox() const {
    if (boundsOf_ != mesh) {
        boundsOf_ = mesh;
        local_ = {};
        if (mesh && !mesh->positions.empty()) {
            local_ = {mesh->positions[0], mesh->positions[0]};
            for (Vector3 p : mesh->positions) {
                local_.min = {std::min(local_.min.x, p.x), std::min(local_.min.y, p.y),
                              std::min(local_.min.z, p.z)};
                local_.max = {std::max(local_.max.x, p.x), std::max(local_.max.y, p.y),
                              std::max(local_.max.z, p.z)};
            }
        }
    }
    return local_;
}

Bounds MeshCollider::bounds() const {
    LocalBox();
    const Transform& t = node()->transform();
    Bounds world{t.TransformPoint(local_.min + center), t.TransformPoint(local_.min + center)};
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{(i & 1) ? local_.max.x : local_.min.x, (i & 2) ? local_.max.y : local_.min.y,
                       (i & 4) ? local_.max.z : local_.min.z};
        Vector3 w = t.TransformPoint(corner + center);
        world.min = {std::min(world.min.x, w.x), std::min(world.min.y, w.y),
                     std::min(world.min.z, w.z)};
        world.max = {std::max(world.max.x, w.x), std::max(world.max.y, w.y),
                     std::max(world.max.z, w.z)};
    }
    return world;
}

}  // namespace engine
