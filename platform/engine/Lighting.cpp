/*
 * Turns a sun direction, its colour and an ambient colour into three light terms, then shades
 * single faces with them. Current finds a light, Of supplies its values or the default ones, and
 * From does the scaling, so the strengths are set in one place.
 */
#include "platform/engine/Lighting.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Light.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
Color Scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
}  // namespace

Lighting Lighting::From(Vector3 sunTravel, Color sunColor, Color ambient) {
    Lighting l;
    // Light travels away from the sun, so the direction is reversed for the dot product in Shade.
    l.towardSun = (-sunTravel).Normalized();
    l.sun = Scaled(sunColor, 0.75f);
    l.skyAmbient = Scaled(ambient, 0.7f);
    l.groundAmbient = Scaled(ambient, 0.45f);
    return l;
}

Lighting Lighting::Of(const Light* light) {
    if (light)
        return From(light->transform().forward(), Scaled(light->color, light->intensity),
                    Atmosphere::ambientLight);
    // Without a light the sun stands where a new scene's default light does.
    return From(Quaternion::FromAngles(50, -30, 0) * Vector3::Forward(), {1, 0.96f, 0.9f, 1},
                Atmosphere::ambientLight);
}

Lighting Lighting::Current() {
    return Of(World::Get().FindFirst<Light>());
}

Color Lighting::Shade(Color base, Vector3 normal) const {
    // Maps normal.y from -1..1 to 0..1: a floor gets 1 (all sky), a wall 0.5 (an even mix), a
    // ceiling 0 (all ground).
    float up = normal.y * 0.5f + 0.5f;
    // Faces turned away have a negative dot product; the floor of 0 keeps the sun from darkening
    // them below the ambient.
    float lit = std::max(0.0f, Vector3::Dot(normal, towardSun));
    auto channel = [&](float b, float ground, float sky, float s) {
        return b * (ground + (sky - ground) * up + s * lit);
    };
    return {channel(base.r, groundAmbient.r, skyAmbient.r, sun.r),
            channel(base.g, groundAmbient.g, skyAmbient.g, sun.g),
            channel(base.b, groundAmbient.b, skyAmbient.b, sun.b), base.a};
}

}  // namespace engine
