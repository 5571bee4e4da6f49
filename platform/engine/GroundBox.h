#pragma once
// A box seen from above: a rectangle on the ground turned to its heading. What two vehicles
// test to know whether they touch, heights aside.
#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"

namespace engine {

struct GroundBox {
    Vector3 centre;
    Vector3 forward{0, 0, 1};  // level and of unit length
    float halfLength = 0.5f, halfWidth = 0.5f;

    Vector3 right() const { return {forward.z, 0, -forward.x}; }

    // Half its extent along the level unit direction `axis`.
    float Reach(Vector3 axis) const {
        return std::fabs(Vector3::Dot(forward, axis)) * halfLength +
               std::fabs(Vector3::Dot(right(), axis)) * halfWidth;
    }

    // How far apart the two are along the axis that parts them most: below zero they overlap
    // by that much. Separating axes: the four sides' normals.
    float Gap(const GroundBox& o) const {
        Vector3 d{o.centre.x - centre.x, 0, o.centre.z - centre.z};
        float best = -1e30f;
        for (Vector3 axis : {forward, right(), o.forward, o.right()}) {
            float apart = std::fabs(Vector3::Dot(d, axis)) - Reach(axis) - o.Reach(axis);
            best = std::max(best, apart);
        }
        return best;
    }
    bool Overlaps(const GroundBox& o) const { return Gap(o) < 0; }
};

}  // namespace engine
