// Weather presets: the first free, the others for a rewarded advert.
#include <random>

#include "game/ads/AdKeys.h"
#include "game/core/SceneRefs.h"
#include "game/gameplay/GameManagar.h"
#include "game/gameplay/GameplayAdverts.h"

namespace trundlo {

using namespace engine;

// Takes the same path as a choice by the player: a stored 0 is applied at once, another value goes
// through the advert.
void GameManagar::Weathersystem() {
    WeatherChange(currentWeatherno);
}

void GameManagar::WeatherChange(int i) {
    // Kept before the advert starts, because WeatherFun reads it when the reward arrives.
    // currentWeather changes only when a weather is really applied.
    currentWeatherIndex = i;
    auto& ads = GameplayAdverts::Current();
    if (i == 0) {
        currentWeather = WeatherType::Sunny;
        ApplyWeather(WeatherType::Sunny);
    } else if (ads.PlacementPasses(AdKeys::GamePlayWeatherBtn)) {
        Ref<GameManagar> self = this;
        ads.ShowRewarded(
            [self] {
                if (self) self->WeatherFun();
            },
            [self] {
                if (self) self->NotShowAd();
            });
    } else {
        NotShowAd();
    }
    FireBaseEvent("ClickWeatherbtn");
}

void GameManagar::WeatherFun() {
    currentWeather = static_cast<WeatherType>(currentWeatherIndex);
    ApplyWeather(currentWeather);
}

void GameManagar::RandomWeatherChange() {
    // An empty list would give the distribution an upper bound of -1.
    if (weatherSettings.empty()) return;
    static std::mt19937 generator{std::random_device{}()};
    int pick = std::uniform_int_distribution<int>(
        0, static_cast<int>(weatherSettings.size()) - 1)(generator);
    // The pick is used as a weather type, not as a position in the list. With 4 presets it is 0 to
    // 3, and ApplyWeather then looks for a preset of that type.
    currentWeather = static_cast<WeatherType>(pick);
    ApplyWeather(currentWeather);
}

// Atmosphere is shared by the whole scene, so each preset has to write all of these values, or
// some of the last sky would remain.
void ShowSky(const SkyboxMaterial& sky) {
    Atmosphere::skyColor = sky.sky;
    Atmosphere::ambientLight = sky.ambient;  // the ambient follows the new sky
    Atmosphere::fog = sky.fog;
    Atmosphere::fogColor = sky.fogColor;
    Atmosphere::fogDensity = sky.fogDensity;
    Atmosphere::foliage = sky.foliage;
    Atmosphere::grass = sky.grass;
    Atmosphere::lampsLit = sky.lampsLit;
}

// The effects of all presets are hidden first, then the first preset of the wanted type is shown.
// If none matches, the old sky stays and no effect is visible; a preset without a skybox changes
// just the effect.
void GameManagar::ApplyWeather(WeatherType weatherType) {
    for (auto& preset : weatherSettings) Hide(preset.particleEffect);
    for (auto& preset : weatherSettings) {
        if (preset.weatherType != weatherType) continue;
        if (const SkyboxMaterial* sky = preset.skyboxMaterial.get()) ShowSky(*sky);
        Show(preset.particleEffect);
        return;
    }
}

}  // namespace trundlo
