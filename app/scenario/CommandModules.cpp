#include "app/scenario/CommandModules.h"

namespace app {

void RegisterCommandModules(ScenarioCommands& commands) {
    RegisterCoreCommands(commands);
    RegisterWidgetCommands(commands);
}

}  // namespace app
