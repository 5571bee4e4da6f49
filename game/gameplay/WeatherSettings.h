#pragma once
// A weather preset: which weather it stands for, its sky and its effect object.
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

namespace trundlo {

enum class WeatherType { Sunny = 0, Autumn = 1, Rain = 2 };

// A sky: its colour and the ambient light the engine derives from it.
struct SkyboxMaterial {
    std::string name;
    engine::Color sky;
    engine::Color ambient;
    bool fog = false;
    engine::Color fogColor;
    float fogDensity = 0;
    // What the green of leaves and grass turns to, by the alpha (0: it stays green).
    engine::Color foliage{0, 0, 0, 0};
    engine::Color grass{0, 0, 0, 0};
    bool lampsLit = false;  // a night sky: the lamps shine
};
using SkyboxMaterialRef = std::shared_ptr<const SkyboxMaterial>;
// Makes `sky` the scene's sky, light, fog and season.
void ShowSky(const SkyboxMaterial& sky);

struct WeatherSettings {
    WeatherType weatherType = WeatherType::Sunny;
    SkyboxMaterialRef skyboxMaterial;          // may be empty
    engine::Ref<engine::Node> particleEffect;  // may be empty
};

}  // namespace trundlo
