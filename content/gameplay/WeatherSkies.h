#pragma once
// Each weather's sky, light and season: what the scene looks like under it.
#include "game/gameplay/WeatherSettings.h"

namespace content {

trundlo::SkyboxMaterialRef WeatherSky(trundlo::WeatherType weather);

}  // namespace content
