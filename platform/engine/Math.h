/*
 * Plain values passed by copy, with the arithmetic that the rest of the engine builds on.
 * Directions follow one convention, x right, y up and z forward, which the cross product, the
 * named axes and the quaternions share. Angles are in degrees at the interfaces here, and the
 * constants at the end convert them for the trigonometric functions. The equality operators
 * compare exactly, so computed floats are better compared with math::Approximately.
 */
#pragma once
// Small value types for positions, rotations and colours.
#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Gives a zero vector, not NaN, when the length is 1e-6 or less; callers that need a direction
    // must check for that.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-6f ? *this / m : Vector3{};
    }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // With these axes Cross(Right, Up) is Forward and Cross(Up, Forward) is Right; swapping the
    // arguments flips the result.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component, unlike Dot, which sums the products.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // `t` is not clamped, unlike in math::Lerp: 1.5 goes half the distance past `b`.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

// Unit quaternion. Euler angles are in degrees, applied Z, then X, then Y
// (roll, pitch, yaw), with Y up and Z forward.
struct Quaternion {
    // The default is the identity, so a fresh quaternion turns nothing.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion FromAngles(float pitch, float yaw, float roll);
    // Takes x as pitch, y as yaw and z as roll, the layout AnglesDegrees returns, so its result
    // can be passed straight back.
    static Quaternion FromAngles(Vector3 e) { return FromAngles(e.x, e.y, e.z); }
    static Quaternion Facing(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    Vector3 AnglesDegrees() const;
    // The conjugate, which equals the inverse only at unit length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
};

// Defaults to opaque white. Channels are not limited to 0..1, so scaled light can exceed 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace math {
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// `lo` must not be greater than `hi`; std::clamp is undefined otherwise.
inline float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// The tolerance is 1e-5 for values up to 1 and grows with the larger one beyond that: near 1000 it
// is about 0.01, so 1000 and 1000.005 count as equal.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < 1e-5f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
inline int RoundToInt(float v) {
    return static_cast<int>(std::lround(v));
}
// `value` moved toward `target` by at most `maxDelta`, never past it.
inline float StepTowards(float value, float target, float maxDelta) {
    // `maxDelta` must not be negative, or the value moves away from the target. From 5 toward 3, a
    // step of 1 gives 4 and a step of 4 stops at 3.
    if (value < target) return std::min(value + maxDelta, target);
    return std::max(value - maxDelta, target);
}
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
constexpr float kDegreesPerRadian = 180.0f / 3.14159265358979f;
}  // namespace math

}  // namespace engine
