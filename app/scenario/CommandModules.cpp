/*
 * Runs the registration of all eight modules on one command table, so a single call gives a
 * scenario their commands.
 */
#include "app/scenario/CommandModules.h"

namespace app {

void RegisterCommandModules(ScenarioCommands& commands) {
    RegisterCoreCommands(commands);
    RegisterGameplayCommands(commands);
    RegisterMenuCommands(commands);
    RegisterServicesCommands(commands);
    RegisterAdFacadeCommands(commands);
    RegisterAdsCommands(commands);
    RegisterWidgetCommands(commands);
    RegisterLaunchCommands(commands);
}

}  // namespace app
