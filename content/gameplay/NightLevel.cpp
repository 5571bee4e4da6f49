#include "content/gameplay/NightLevel.h"

#include "content/gameplay/WeatherSkies.h"
#include "game/gameplay/GameManagar.h"
#include "platform/engine/Light.h"
#include "platform/engine/Node.h"

namespace content {

using namespace engine;

namespace {

void SkiesFor(trundlo::GameManagar& gm, TimeOfDay time) {
    for (trundlo::WeatherSettings& preset : gm.weatherSettings)
        preset.skyboxMaterial = WeatherSky(preset.weatherType, time);
}

}  // namespace

void NightLevel::Start() {
    trundlo::GameManagar* gm = trundlo::GameManagar::Instance.get();
    if (!gm) {
        trundlo::ShowSky(*WeatherSky(trundlo::WeatherType::Sunny, TimeOfDay::Night));
        return;
    }
    // The weather buttons then change the rain, not the hour.
    SkiesFor(*gm, TimeOfDay::Night);
    gm->ApplyWeather(gm->currentWeather);
}

void NightLevel::OnRemoved() {
    trundlo::GameManagar* gm = trundlo::GameManagar::Instance.get();
    trundlo::WeatherType weather = gm ? gm->currentWeather : trundlo::WeatherType::Sunny;
    if (gm) SkiesFor(*gm, TimeOfDay::Day);
    trundlo::ShowSky(*WeatherSky(weather, TimeOfDay::Day));
}

void AddNight(Node* levelRoot) {
    levelRoot->Add<NightLevel>();
    // A dim, cool moon, high over the level: it still casts the shadows the sun would.
    Node* moon = Node::Create("Moon", levelRoot);
    moon->transform().SetLocalRotation(Quaternion::FromAngles(55, 150, 0));
    auto* light = moon->Add<Light>();
    light->color = {0.6f, 0.7f, 1, 1};
    light->intensity = 0.32f;
}

}  // namespace content
