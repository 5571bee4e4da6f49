#include "platform/engine/Camera.h"

#include <vector>

namespace engine {

namespace {

// Every camera in the order made, so a lookup asked every frame (the renderer, the things
// that face the view) reads a few cameras, not every component of the scene.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> all;
    return all;
}

}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    std::erase(Cameras(), this);
}

Camera* Camera::Active() {
    Camera* best = nullptr;
    for (Camera* c : Cameras())
        if (c->isLive() && !c->destroyRequested() && (!best || c->depth > best->depth)) best = c;
    return best;
}

Color Atmosphere::skyColor{0.45f, 0.65f, 0.9f, 1};
Color Atmosphere::ambientLight{0.8f, 0.8f, 0.8f, 1};
bool Atmosphere::fog = false;
Color Atmosphere::fogColor{0.7f, 0.7f, 0.7f, 1};
float Atmosphere::fogDensity = 0.01f;
Color Atmosphere::foliage{0, 0, 0, 0};
Color Atmosphere::grass{0, 0, 0, 0};
bool Atmosphere::lampsLit = false;

void Atmosphere::Reset() {
    skyColor = {0.45f, 0.65f, 0.9f, 1};
    ambientLight = {0.8f, 0.8f, 0.8f, 1};
    fog = false;
    fogColor = {0.7f, 0.7f, 0.7f, 1};
    fogDensity = 0.01f;
    foliage = {0, 0, 0, 0};
    grass = {0, 0, 0, 0};
    lampsLit = false;
}

}  // namespace engine
