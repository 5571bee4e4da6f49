#pragma once
// Each part of the game registers its scenario commands here; one function a module.
namespace app {

class ScenarioCommands;

void RegisterCoreCommands(ScenarioCommands& commands);
void RegisterGameplayCommands(ScenarioCommands& commands);
void RegisterMenuCommands(ScenarioCommands& commands);
void RegisterServicesCommands(ScenarioCommands& commands);
void RegisterAdFacadeCommands(ScenarioCommands& commands);
void RegisterAdsCommands(ScenarioCommands& commands);
void RegisterWidgetCommands(ScenarioCommands& commands);
void RegisterLaunchCommands(ScenarioCommands& commands);

// Calls every Register*Commands above.
void RegisterCommandModules(ScenarioCommands& commands);

}  // namespace app
