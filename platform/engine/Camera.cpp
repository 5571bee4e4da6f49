#include "platform/engine/Camera.h"

#include "platform/engine/World.h"

namespace engine {

Camera* Camera::Active() {
    Camera* best = nullptr;
    static std::vector<Camera*> cameras;  // kept: the renderer asks every frame
    World::Get().FindAllInto(cameras);
    for (Camera* c : cameras)
        if (!best || c->depth > best->depth) best = c;
    return best;
}

Color SceneLook::skyColor{0.45f, 0.65f, 0.9f, 1};
Color SceneLook::ambientLight{0.8f, 0.8f, 0.8f, 1};
bool SceneLook::fog = false;
Color SceneLook::fogColor{0.7f, 0.7f, 0.7f, 1};
float SceneLook::fogDensity = 0.01f;

void SceneLook::Reset() {
    skyColor = {0.45f, 0.65f, 0.9f, 1};
    ambientLight = {0.8f, 0.8f, 0.8f, 1};
    fog = false;
    fogColor = {0.7f, 0.7f, 0.7f, 1};
    fogDensity = 0.01f;
}

}  // namespace engine
