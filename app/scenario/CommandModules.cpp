#include "app/scenario/CommandModules.h"

namespace app {

void RegisterCommandModules(ScenarioCommands& commands) {
    RegisterCoreCommands(commands);
    RegisterServicesCommands(commands);
    RegisterAdFacadeCommands(commands);
    RegisterAdsCommands(commands);
    RegisterWidgetCommands(commands);
}

}  // namespace app
