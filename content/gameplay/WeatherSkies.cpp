#include "content/gameplay/WeatherSkies.h"

namespace content {

using engine::Color;
using trundlo::SkyboxMaterial;
using trundlo::WeatherType;

namespace {

SkyboxMaterial DaySky(WeatherType weather) {
    SkyboxMaterial sky;
    switch (weather) {
        case WeatherType::Sunny:
            sky.name = "sunny";
            sky.sky = {0.45f, 0.65f, 0.9f, 1};
            sky.ambient = {0.8f, 0.8f, 0.75f, 1};
            break;
        case WeatherType::Autumn:
            // A pale, hazy blue over crowns of orange and brown and grass gone to straw.
            sky.name = "autumn";
            sky.sky = {0.58f, 0.68f, 0.8f, 1};
            sky.ambient = {0.8f, 0.74f, 0.64f, 1};
            sky.fog = true;
            sky.fogDensity = 0.01f;
            sky.foliage = {0.95f, 0.42f, 0.06f, 1};
            sky.grass = {0.74f, 0.64f, 0.36f, 0.85f};
            break;
        case WeatherType::Rain:
            sky.name = "rain";
            sky.sky = {0.35f, 0.38f, 0.42f, 1};
            sky.ambient = {0.4f, 0.42f, 0.45f, 1};
            sky.fog = true;
            sky.fogDensity = 0.03f;
            break;
    }
    sky.fogColor = sky.sky;
    return sky;
}

// The same weather after dark: a blue-black sky, a low cool ambient and a haze of the sky's
// colour that swallows what the lamps do not reach; rain thickens it. The season stays.
SkyboxMaterial NightSky(WeatherType weather) {
    SkyboxMaterial sky = DaySky(weather);
    sky.name += " night";
    sky.lampsLit = true;
    sky.fog = true;
    switch (weather) {
        case WeatherType::Sunny:
            sky.sky = {0.035f, 0.05f, 0.11f, 1};
            sky.ambient = {0.16f, 0.19f, 0.3f, 1};
            sky.fogDensity = 0.012f;
            break;
        case WeatherType::Autumn:
            sky.sky = {0.045f, 0.05f, 0.1f, 1};
            sky.ambient = {0.17f, 0.18f, 0.26f, 1};
            sky.fogDensity = 0.016f;
            break;
        case WeatherType::Rain:
            sky.sky = {0.04f, 0.05f, 0.07f, 1};
            sky.ambient = {0.12f, 0.14f, 0.2f, 1};
            sky.fogDensity = 0.03f;
            break;
    }
    sky.fogColor = sky.sky;
    return sky;
}

}  // namespace

trundlo::SkyboxMaterialRef WeatherSky(WeatherType weather, TimeOfDay time) {
    return std::make_shared<const SkyboxMaterial>(time == TimeOfDay::Night ? NightSky(weather)
                                                                           : DaySky(weather));
}

}  // namespace content
