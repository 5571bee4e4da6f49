#include "app/scenario/CommandModules.h"

namespace app {

void RegisterCommandModules(ScenarioCommands& commands) {
    RegisterCoreCommands(commands);
    RegisterAdFacadeCommands(commands);
}

}  // namespace app
