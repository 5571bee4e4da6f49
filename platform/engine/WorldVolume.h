#pragma once
// A collider's exact volume in the world: an oriented box or a sphere. The trigger pass meets
// two colliders by their world-aligned boxes first, which on a turned volume reach metres past
// it, then asks their volumes whether they really touch.
#include "platform/engine/Math.h"

namespace engine {

class Transform;

struct WorldVolume {
    enum class Kind { Unknown, Box, Sphere };
    Kind kind = Kind::Unknown;  // Unknown: only the world-aligned box is known
    Vector3 center{};
    Vector3 axes[3]{Vector3::Right(), Vector3::Up(), Vector3::Forward()};  // unit, for a box
    Vector3 half{};                                                        // along each axis
    float radius = 0;                                                      // for a sphere

    static WorldVolume Box(const Transform& t, Vector3 localCenter, Vector3 halfExtents);
    static WorldVolume Sphere(const Transform& t, Vector3 localCenter, float radius);
};

// True when the two volumes share a point (touching counts). An Unknown side counts as
// touching: its world-aligned box has met the other's already.
bool VolumesMeet(const WorldVolume& a, const WorldVolume& b);

// True when p is inside the volume or on its surface; false for an Unknown one.
bool Holds(const WorldVolume& volume, Vector3 p);

}  // namespace engine
