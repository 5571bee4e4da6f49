#pragma once
// What the device offers the game: opening a web link, its network link, its memory.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// How the device reaches the network, if at all.
enum class NetworkLink { None, MobileData, LocalNetwork };

class Device {
  public:
    // Opens an http or https address in the user's browser, started without a shell.
    // Any other scheme is refused with a log line. Returns whether it was handed on.
    static bool OpenLink(const std::string& url);
    // Replaces how links are opened (the headless runner and tests record them instead).
    static void SetLinkOpener(std::function<void(const std::string&)> opener);
    static const std::vector<std::string>& openedLinks();
    // With no player at the machine (a headless run, a scenario, a screenshot) a link is only
    // logged: nothing is opened. Returns the setting it replaces.
    static bool SetLinksOnlyLogged(bool onlyLogged);

    static NetworkLink Network();
    static void PinNetwork(NetworkLink link);  // tests and scenarios
    static void UnpinNetwork();                // back to the machine's interfaces
    static void SetNetworkProbe(std::function<NetworkLink()> probe);

    struct Info {
        // Total memory of the machine in megabytes.
        static int memoryMegabytes();
        static void PinMemoryMegabytes(int megabytes);  // 0 returns to the machine's value
    };

    // Forgets links opened, pins and the probe (a new session or test).
    static void Reset();
};

}  // namespace engine
