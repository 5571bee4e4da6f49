#include "content/menu/ShowroomLight.h"

#include "platform/engine/Light.h"

namespace content {

using namespace engine;

namespace {
// From behind the menu's cameras and a little to their left, low enough to reach into the
// hall's open front. The sun a touch warm and the ambient a touch blue balance to white on a
// lit face, so a grey truck stays grey and a blue one blue.
const Vector3 kSunAngles{30, 25, 0};
constexpr Color kSun{1, 0.95f, 0.88f, 1};
constexpr float kSunIntensity = 1.05f;
constexpr Color kAmbient{0.66f, 0.7f, 0.82f, 1};
constexpr Color kSky{0.38f, 0.5f, 0.74f, 1};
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
}

Lighting ShowroomLighting() {
    return Lighting::From(
        Quaternion::FromAngles(kSunAngles) * Vector3::Forward(),
        {kSun.r * kSunIntensity, kSun.g * kSunIntensity, kSun.b * kSunIntensity, 1}, kAmbient);
}

}  // namespace content
