#pragma once
// A camera: what a front end renders the world from.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;
    Color backgroundColor{0.45f, 0.65f, 0.9f, 1};

    // The enabled camera with the highest depth on an active object, the first made of
    // equals; nullptr when none.
    static Camera* Active();
};

// The sky, the ambient light and the fog, scene-wide, set by the weather.
struct Atmosphere {
    static Color skyColor;
    static Color ambientLight;
    static bool fog;
    static Color fogColor;
    static float fogDensity;
    // The season's colour for what grows green: the leaves and the grass take on this colour
    // by its alpha (0 keeps their own green).
    static Color foliage;
    static Color grass;
    // Night: the lamps (LampLight) shine.
    static bool lampsLit;
    static void Reset();
};

}  // namespace engine
