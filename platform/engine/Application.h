#pragma once
// The application itself: quitting, focus, where it runs and its version.
#include <string>

#include "platform/engine/Device.h"

namespace engine {

class Application {
  public:
    static void Quit();
    static bool quitRequested();

    static bool isFocused();
    // The desktop build counts as running on the device.
    static bool isOnDevice();
    static void SetOnDevice(bool onDevice);
    static std::string platformName();
    static std::string version();

    // Also resets the device's state.
    static void Reset();
};

}  // namespace engine
