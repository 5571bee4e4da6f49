#pragma once
// The three scenes of the build, assembled from code.
namespace content {

// Registers scenes 0 (splash), 1 (main menu) and 2 (gameplay) with the world.
void RegisterScenes();

// Each scene's builder, one file each.
void BuildSplashScene();
void BuildMenuScene();
void BuildGameplayScene();

// Where the designer-edited data files live (levels, trucks, rewards, ...).
const char* ContentDir();

}  // namespace content
