#include "content/menu/ShowroomLight.h"

#include <cmath>

#include "platform/engine/Light.h"

namespace content {

using namespace engine;

namespace {
// From behind the menu's camera (these angles are from the camera's own heading), so both the
// front and the side a truck on show turns to it are in the sun; low enough to reach into the
// hall's open front. The sun a touch warm and the ambient a touch blue balance to white on a
// lit face, so a grey truck stays grey and a blue one blue.
const Vector3 kSunAngles{30, 5, 0};
constexpr Color kSun{1, 0.95f, 0.88f, 1};
constexpr float kSunIntensity = 1.05f;
constexpr Color kAmbient{0.66f, 0.7f, 0.82f, 1};
constexpr Color kSky{0.38f, 0.5f, 0.74f, 1};
// Keeps the sun at one bearing from the camera that films the menu: as the menu's camera circles
// the truck on show, and the truck turns to it, the same faces stay in the sun, the faces its
// thumbnail shows lit.
class SunBehindTheCamera : public Component {
  public:
    void AfterUpdate() override {
        const Camera* eye = Camera::Active();
        if (!eye) return;
        Vector3 f = eye->transform().forward();
        if (f.x * f.x + f.z * f.z < 1e-6f) return;
        float yaw = std::atan2(f.x, f.z) * math::kDegreesPerRadian;
        transform().SetAnglesDegrees({kSunAngles.x, kSunAngles.y + yaw, kSunAngles.z});
    }
};
}  // namespace

void LightTheMenu() {
    Atmosphere::Reset();
    Atmosphere::skyColor = kSky;
    Atmosphere::ambientLight = kAmbient;
    Node* sun = Node::Create("MenuSun");
    sun->transform().SetAnglesDegrees(kSunAngles);
    auto* light = sun->Add<Light>();
    light->color = kSun;
    light->intensity = kSunIntensity;
    sun->Add<SunBehindTheCamera>();
}

Lighting ShowroomLighting() {
    return Lighting::From(
        Quaternion::FromAngles(kSunAngles) * Vector3::Forward(),
        {kSun.r * kSunIntensity, kSun.g * kSunIntensity, kSun.b * kSunIntensity, 1}, kAmbient);
}

}  // namespace content
