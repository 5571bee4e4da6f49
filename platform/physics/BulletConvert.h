/*
 * Copies components across one by one, narrowing Bullet's scalars to float on the way back, and
 * compares poses within a tolerance so that rounding alone doesn't count as a change.
 */
#pragma once
// Conversions between the engine's math types and Bullet's.
#include <btBulletDynamicsCommon.h>

#include "platform/engine/Math.h"

namespace physics {

inline btVector3 ToBt(engine::Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(engine::Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline engine::Vector3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline engine::Quaternion FromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}
inline bool Near(engine::Vector3 a, engine::Vector3 b, float eps = 1e-4f) {
    return (a - b).Magnitude() <= eps;
}
inline bool Near(engine::Quaternion a, engine::Quaternion b, float eps = 1e-4f) {
    // q and -q are the same rotation, with dots of 1 and -1, hence the absolute value. Both must
    // be unit length.
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(std::fabs(dot) - 1.0f) <= eps;
}

}  // namespace physics
