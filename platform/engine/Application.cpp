/*
 * Forwards quitting and focus to the World, and keeps only the on-device flag itself.
 */
#include "platform/engine/Application.h"

#include "platform/engine/World.h"

namespace engine {
namespace {
bool onDevice = true;
}  // namespace

void Application::Quit() {
    World::Get().Quit();
}
bool Application::quitRequested() {
    return World::Get().quitRequested();
}

bool Application::isFocused() {
    return World::Get().hasFocus();
}
bool Application::isOnDevice() {
    return onDevice;
}
void Application::SetOnDevice(bool device) {
    onDevice = device;
}
std::string Application::platformName() {
    return "Android";
}
std::string Application::version() {
    return "1.0";
}

// A quit request and the focus belong to the World, so this function does not reset them directly.
void Application::Reset() {
    onDevice = true;
    Device::Reset();
}

}  // namespace engine
