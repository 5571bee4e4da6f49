/*
 * Builds and multiplies the transforms that carry points from a mesh's space to the world and on
 * to clip space. A default matrix is the identity, and most builders set only the entries that
 * differ from it. Vectors are columns, so in a * b the transform b acts first. Matrices go to GL
 * through data().
 */
#pragma once
// A 4x4 matrix in column-major order, as GL's uniforms take it.
#include <array>

#include "platform/engine/Math.h"

namespace frontend {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Translation's x at (0, 3) is therefore m[12].
    float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }
    const float* data() const { return m.data(); }

    // Sums into a fresh matrix, so an operand may also be the assignment's target.
    Matrix4 operator*(const Matrix4& o) const {
        Matrix4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
                r.at(row, c) = s;
            }
        return r;
    }
    // Takes w as 1 and skips the bottom row, so it suits poses and their products, not
    // Perspective, which needs a divide by w.
    engine::Vector3 LocalToWorld(engine::Vector3 p) const {
        return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    }

    static Matrix4 Translation(engine::Vector3 t) {
        Matrix4 r;
        r.at(0, 3) = t.x;
        r.at(1, 3) = t.y;
        r.at(2, 3) = t.z;
        return r;
    }
    // Rotation, then a scale along each of the rotated axes, then a translation.
    static Matrix4 Pose(engine::Vector3 t, engine::Quaternion q, engine::Vector3 s) {
        // The identity's bottom row stays as it is, which keeps w at 1.
        Matrix4 r;
        engine::Vector3 axes[3] = {q * engine::Vector3::Right() * s.x,
                                   q * engine::Vector3::Up() * s.y,
                                   q * engine::Vector3::Forward() * s.z};
        for (int c = 0; c < 3; ++c) {
            r.at(0, c) = axes[c].x;
            r.at(1, c) = axes[c].y;
            r.at(2, c) = axes[c].z;
        }
        r.at(0, 3) = t.x;
        r.at(1, 3) = t.y;
        r.at(2, 3) = t.z;
        return r;
    }
    static Matrix4 Rotation(engine::Quaternion q) { return Pose({}, q, engine::Vector3::One()); }
    // Camera space has z ahead; GL's clip space has depth growing away from the eye too,
    // so no axis flips.
    static Matrix4 Perspective(float focalY, float aspect, float n, float f) {
        Matrix4 r;
        // The identity's 1 at (3, 3) must go, or w would be z + 1 instead of z.
        r.m.fill(0);
        r.at(0, 0) = focalY / aspect;
        r.at(1, 1) = focalY;
        // After the divide by w, depth n lands on -1 and f on 1: with n = 1, f = 3 the row is 2z -
        // 3, giving -1/1 and 3/3. n and f must differ.
        r.at(2, 2) = (f + n) / (f - n);
        r.at(2, 3) = -2 * f * n / (f - n);
        r.at(3, 2) = 1;
        return r;
    }
    static Matrix4 Orthographic(float halfWidth, float halfHeight, float n, float f) {
        Matrix4 r;
        r.at(0, 0) = 1 / halfWidth;
        r.at(1, 1) = 1 / halfHeight;
        // With n = 1, f = 3 depth becomes z - 2, so 1 maps to -1 and 3 to 1; w stays 1.
        r.at(2, 2) = 2 / (f - n);
        r.at(2, 3) = -(f + n) / (f - n);
        return r;
    }
};

}  // namespace frontend
