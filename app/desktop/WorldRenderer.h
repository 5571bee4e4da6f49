#pragma once
// The 3D world as the active camera sees it: every active MeshShape as flat-shaded
// triangles, lit by the scene's light, hazed by fog, over the sky colour.
#include <optional>

#include "app/desktop/Framebuffer.h"
#include "app/desktop/Rasterizer.h"
#include "platform/engine/Math.h"

namespace desktop {

struct ViewCamera {
    engine::Vector3 position;
    engine::Quaternion rotation;
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;

    // The engine's main camera, or nothing when no camera is active.
    static std::optional<ViewCamera> FromMain();
    // Where a world point lands on a width x height screen; nothing when behind the camera.
    std::optional<engine::Vector2> Project(engine::Vector3 world, int width, int height) const;
};

class WorldRenderer {
  public:
    // Draws the sky and the world; with no camera the frame is cleared to black, as an
    // engine shows a scene nothing films.
    void Render(Framebuffer& fb, const std::optional<ViewCamera>& camera);
    long trianglesDrawn() const { return triangles_; }

  private:
    Rasterizer raster_;
    long triangles_ = 0;
};

}  // namespace desktop
