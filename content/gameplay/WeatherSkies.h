#pragma once
// Each weather's sky, light and season: what the scene looks like under it, by day or by night.
#include "content/gameplay/TimeOfDay.h"
#include "game/gameplay/WeatherSettings.h"

namespace content {

trundlo::SkyboxMaterialRef WeatherSky(trundlo::WeatherType weather,
                                      TimeOfDay time = TimeOfDay::Day);

}  // namespace content
