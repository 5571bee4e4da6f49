/*
 * True only while the active scene is the gameplay one and the game speed is above zero.
 */
#include "app/frontend/LevelInPlay.h"

#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace frontend {

namespace {
constexpr int kGameplayScene = 2;
}

bool LevelInPlay() {
    return engine::World::Get().ActiveSceneIndex() == kGameplayScene &&
           engine::Time::gameSpeed() > 0;
}

}  // namespace frontend
