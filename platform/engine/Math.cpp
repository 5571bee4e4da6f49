/*
 * Builds, combines and applies rotations. Euler angles and directions both go through AngleAxis
 * and the quaternion product, and AnglesDegrees runs the same conventions backwards, so a change
 * to the order or signs in FromAngles must be matched there and in Facing.
 */
#include "platform/engine/Math.h"

namespace engine {

// A zero axis normalizes to zero, which leaves a quaternion of length below 1 unless the angle is
// 0, so pass a real axis.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float half = degrees * math::kRadiansPerDegree * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::FromAngles(float pitch, float yaw, float roll) {
    // Roll about Z first, then pitch about X, then yaw about Y.
    return AngleAxis(yaw, Vector3::Up()) * AngleAxis(pitch, Vector3::Right()) *
           AngleAxis(roll, Vector3::Forward());
}

// Hamilton product: a * b turns by b first and then by a, which is why FromAngles lists its
// factors in reverse.
Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * inverse(q) into two cross products; this holds only for a unit quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::AnglesDegrees() const {
    // Inverse of FromAngles(): yaw (Y), pitch (X), roll (Z), each in [0, 360).
    Vector3 f = *this * Vector3::Forward();
    Vector3 u = *this * Vector3::Up();
    // Positive pitch looks down, hence the minus. Rounding can push f.y just past 1, where asin
    // would give NaN, so it is clamped.
    float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
    float yaw = std::atan2(f.x, f.z);
    // Rebuilds the pose without roll; the roll is then the angle from its up vector to the real
    // one, measured in the plane across the forward axis.
    Quaternion noRoll =
        FromAngles(pitch * math::kDegreesPerRadian, yaw * math::kDegreesPerRadian, 0);
    Vector3 u0 = noRoll * Vector3::Up();
    Vector3 r0 = noRoll * Vector3::Right();
    float roll = std::atan2(Vector3::Dot(u, -r0), Vector3::Dot(u, u0));
    auto wrap = [](float deg) {
        float d = std::fmod(deg, 360.0f);
        if (d < 0) d += 360.0f;
        // Values a hair under a full turn become 0, so rounding noise around 0 does not read as
        // nearly 360. A pitch of -30 comes out as 330.
        if (d >= 359.9995f) d = 0;
        return d;
    };
    return {wrap(pitch * math::kDegreesPerRadian), wrap(yaw * math::kDegreesPerRadian),
            wrap(roll * math::kDegreesPerRadian)};
}

Quaternion Quaternion::Facing(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    // Normalized gives zero for a vector too short to have a direction, and that case ends here as
    // no rotation.
    if (f.Magnitude() < 1e-6f) return Identity();
    float yaw = std::atan2(f.x, f.z) * math::kDegreesPerRadian;
    float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f)) * math::kDegreesPerRadian;
    (void)up;
    return FromAngles(pitch, yaw, 0);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = math::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // For nearly equal rotations sin(theta) below approaches 0, so a straight blend brought back
    // to unit length stands in for the division.
    if (dot > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        float m = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
        return {r.x / m, r.y / m, r.z / m, r.w / m};
    }
    float theta = std::acos(dot);
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

}  // namespace engine
