/*
 * Ties each scene number to its builder and finds the content folder.
 */
#include "content/scenes/Scenes.h"

#include <cstdlib>

#include "content/pictures/Pictures.h"
#include "platform/engine/World.h"

namespace content {

void RegisterScenes() {
    FillSpriteKinds();
    auto& world = engine::World::Get();
    world.RegisterScene(0, "Splash", BuildSplashScene);
    world.RegisterScene(1, "MainMenu", BuildMenuScene);
    world.RegisterScene(2, "Gameplay", BuildGameplayScene);
}

const char* ContentDir() {
    // An empty variable counts as unset and falls through to the built-in path.
    if (const char* env = std::getenv("TRUNDLO_CONTENT_DIR"); env && *env) return env;
    return TRUNDLO_CONTENT_DIR;
}

}  // namespace content
