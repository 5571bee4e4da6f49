/*
 * Gives the gameplay controller the weather stored by the data manager when the scene starts.
 */
#include "content/gameplay/MenuWeatherAtStart.h"

#include <string>

#include "game/core/DataManager.h"
#include "game/gameplay/GameManagar.h"

namespace content {

void MenuWeatherAtStart::Start() {
    trundlo::GameManagar* gm = controller.get();
    if (!gm) return;
    int stored = _Scripts::DataManager::Instance().CurrentWeather();
    // The range is checked before the cast, with Rain as the upper bound, so a stored -1 becomes
    // 0.
    if (stored < 0 || stored > static_cast<int>(trundlo::WeatherType::Rain)) {
        engine::Log::Warning("Stored weather " + std::to_string(stored) +
                             " is not a weather; starting Sunny");
        stored = 0;
    }
    gm->currentWeather = static_cast<trundlo::WeatherType>(stored);
    gm->ApplyWeather(gm->currentWeather);
}

}  // namespace content
