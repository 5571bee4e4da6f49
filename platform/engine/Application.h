#pragma once
// Application services: quit, open a web address, network reachability, memory, platform.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class Application {
  public:
    static void Quit();
    static bool quitRequested();

    // Opens an http or https address in the user's browser, started without a shell.
    // Any other scheme is refused with a log line. Returns whether it was handed on.
    static bool OpenURL(const std::string& url);
    // Replaces how addresses are opened (the headless runner and tests record them instead).
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
    static const std::vector<std::string>& openedUrls();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);  // pins it (tests, scenarios)
    static void ClearReachabilityOverride();                     // back to the machine's interfaces
    static void SetReachabilityProbe(std::function<NetworkReachability()> probe);

    static bool isFocused();
    // The desktop build counts as running on the device.
    static bool isOnDevice();
    static void SetOnDevice(bool onDevice);
    static std::string platformName();
    static std::string version();

    static void Reset();
};

class SystemInfo {
  public:
    // Total memory of the machine in megabytes.
    static int systemMemorySize();
    static void SetSystemMemorySize(int megabytes);  // pins it; 0 returns to the machine's value
};

}  // namespace engine
