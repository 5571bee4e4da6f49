/*
 * Copies the active camera's pose and lens into a plain value, then derives from it the view and
 * projection matrices, the near plane's centre and corners, and the screen positions of world
 * points. The field of view is vertical, in degrees, and held to 1 to 179 so that the tangent of
 * its half stays finite and above zero.
 */
#include "app/frontend/render/ViewCamera.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Node.h"

namespace frontend {

using namespace engine;

std::optional<ViewCamera> ViewCamera::FromMain() {
    Camera* c = Camera::Active();
    if (!c) return std::nullopt;
    return ViewCamera{c->transform().position(), c->transform().rotation(), c->fieldOfView,
                      c->nearClip, c->farClip};
}

Matrix4 ViewCamera::View() const {
    // Camera space keeps the engine's axes: x right, y up, z ahead.
    return Matrix4::Rotation(rotation.Inverse()) * Matrix4::Translation(-position);
}

Matrix4 ViewCamera::Projection(float aspect) const {
    float fov = math::Clamp(fieldOfView, 1, 179) * math::kRadiansPerDegree;
    // The far plane is kept at least twice as far as the near one, so the depth range can't be
    // empty.
    float n = std::max(0.01f, nearClip), f = std::max(n * 2, farClip);
    return Matrix4::Perspective(1.0f / std::tan(fov / 2), aspect, n, f);
}

std::array<Vector3, 5> ViewCamera::NearPlane(float aspect) const {
    float fov = math::Clamp(fieldOfView, 1, 179) * math::kRadiansPerDegree;
    float n = std::max(0.01f, nearClip), up = n * std::tan(fov / 2), across = up * aspect;
    Vector3 middle = position + rotation * Vector3{0, 0, n};
    Vector3 right = rotation * Vector3{across, 0, 0}, high = rotation * Vector3{0, up, 0};
    return {middle, middle - right - high, middle + right - high, middle + right + high,
            middle - right + high};
}

std::optional<Vector2> ViewCamera::Project(Vector3 world, int width, int height) const {
    Vector3 v = rotation.Inverse() * (world - position);
    if (v.z < nearClip) return std::nullopt;
    float fov = math::Clamp(fieldOfView, 1, 179) * math::kRadiansPerDegree;
    // Pixels per unit of x / z: at height 1080 and 90 degrees it is 540, so a point 1 right and 2
    // ahead lands 270 right of the middle.
    float focal = static_cast<float>(height) / 2 / std::tan(fov / 2);
    return Vector2{static_cast<float>(width) / 2 + v.x / v.z * focal,
                   static_cast<float>(height) / 2 - v.y / v.z * focal};
}

}  // namespace frontend
