#include "content/gameplay/WeatherSkies.h"

namespace content {

using engine::Color;
using trundlo::SkyboxMaterial;
using trundlo::WeatherType;

trundlo::SkyboxMaterialRef WeatherSky(WeatherType weather) {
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
    return std::make_shared<const SkyboxMaterial>(sky);
}

}  // namespace content
