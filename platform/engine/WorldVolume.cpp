/*
 * Builds boxes and spheres in world space from a transform, then answers whether two of them share
 * a point or whether one holds a given point. Each test works on offsets between centres and
 * compares inclusively, so surfaces that just meet count. VolumesMeet picks the test by kind: two
 * spheres compare centre distance, a sphere and a box go through the box's nearest point, and two
 * boxes look for an axis that separates them.
 */
#include "platform/engine/WorldVolume.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace engine {

WorldVolume WorldVolume::Box(const Transform& t, Vector3 localCenter, Vector3 halfExtents) {
    WorldVolume v;
    v.kind = Kind::Box;
    v.center = t.LocalToWorld(localCenter);
    Quaternion r = t.rotation();
    Vector3 s = t.worldScale();
    v.axes[0] = r * Vector3::Right();
    v.axes[1] = r * Vector3::Up();
    v.axes[2] = r * Vector3::Forward();
    // A mirrored axis has a negative scale, so the sign is dropped: half extent 2 under scale -3
    // gives 6. Nearest clamps between -h and h, which is only defined while h is not negative.
    v.half = {std::fabs(halfExtents.x * s.x), std::fabs(halfExtents.y * s.y),
              std::fabs(halfExtents.z * s.z)};
    return v;
}

WorldVolume WorldVolume::Sphere(const Transform& t, Vector3 localCenter, float radius) {
    WorldVolume v;
    v.kind = Kind::Sphere;
    v.center = t.LocalToWorld(localCenter);
    Vector3 s = t.worldScale();
    // The result stays a true sphere under uneven scale by taking the largest axis: radius 0.5
    // under scale (1, -4, 2) becomes 2.
    v.radius = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return v;
}

namespace {

float Component(Vector3 v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// The box's point nearest p.
Vector3 Nearest(const WorldVolume& box, Vector3 p) {
    Vector3 d = p - box.center;
    Vector3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        float h = Component(box.half, i);
        // With half extent 2, an offset of 5 along the axis becomes 2 and an offset of 1 stays 1.
        // A point inside the box therefore comes back as itself, up to rounding, leaving no gap to
        // the sphere's centre.
        float along = std::clamp(Vector3::Dot(d, box.axes[i]), -h, h);
        q = q + box.axes[i] * along;
    }
    return q;
}

bool SphereTouchesBox(const WorldVolume& sphere, const WorldVolume& box) {
    Vector3 gap = sphere.center - Nearest(box, sphere.center);
    return Vector3::Dot(gap, gap) <= sphere.radius * sphere.radius;
}

// The separating-axis test: two boxes are apart when, on one of their 6 face normals or 9
// edge-pair crosses, their shadows do not meet.
bool BoxesTouch(const WorldVolume& a, const WorldVolume& b) {
    Vector3 d = b.center - a.center;
    auto apartOn = [&](Vector3 axis) {
        float len2 = Vector3::Dot(axis, axis);
        if (len2 < 1e-8f) return false;  // parallel edges: the face normals decide
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += Component(a.half, i) * std::fabs(Vector3::Dot(a.axes[i], axis));
            rb += Component(b.half, i) * std::fabs(Vector3::Dot(b.axes[i], axis));
        }
        // Both sides grow with the axis's length, so the edge crosses need no normalising.
        return std::fabs(Vector3::Dot(d, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (apartOn(a.axes[i]) || apartOn(b.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (apartOn(Vector3::Cross(a.axes[i], b.axes[j]))) return false;
    return true;
}

}  // namespace

bool Holds(const WorldVolume& volume, Vector3 p) {
    using K = WorldVolume::Kind;
    if (volume.kind == K::Unknown) return false;
    Vector3 d = p - volume.center;
    if (volume.kind == K::Sphere) return Vector3::Dot(d, d) <= volume.radius * volume.radius;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Vector3::Dot(d, volume.axes[i])) > Component(volume.half, i)) return false;
    return true;
}

bool VolumesMeet(const WorldVolume& a, const WorldVolume& b) {
    using K = WorldVolume::Kind;
    if (a.kind == K::Unknown || b.kind == K::Unknown) return true;
    if (a.kind == K::Sphere && b.kind == K::Sphere) {
        Vector3 d = a.center - b.center;
        float r = a.radius + b.radius;
        return Vector3::Dot(d, d) <= r * r;
    }
    if (a.kind == K::Sphere) return SphereTouchesBox(a, b);
    if (b.kind == K::Sphere) return SphereTouchesBox(b, a);
    return BoxesTouch(a, b);
}

}  // namespace engine
