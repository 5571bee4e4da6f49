#pragma once
// The engine's main camera as the renderer and the tests need it: where it is, where a world
// point lands on the screen, and its matrices.
#include <array>
#include <optional>

#include "app/frontend/render/Matrix4.h"
#include "platform/engine/Math.h"

namespace frontend {

struct ViewCamera {
    engine::Vector3 position;
    engine::Quaternion rotation;
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;

    // The engine's main camera, or nothing when no camera is active.
    static std::optional<ViewCamera> FromMain();
    // Where a world point lands on a width x height screen (pixels from the top-left);
    // nothing when behind the camera.
    std::optional<engine::Vector2> Project(engine::Vector3 world, int width, int height) const;

    Matrix4 View() const;
    Matrix4 Projection(float aspect) const;
    // The near plane's middle and its four corners, for a view `aspect` wide to high: what a
    // shape must keep clear of not to be cut open across the picture.
    std::array<engine::Vector3, 5> NearPlane(float aspect) const;
};

}  // namespace frontend
