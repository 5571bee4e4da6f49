#pragma once
// Network reachability worked out from the machine's own network interfaces, as a phone
// tells it from its radios: nothing is sent anywhere, so it says whether a route out could
// exist, not whether a server answers.
#include <string>
#include <vector>

#include "platform/engine/Application.h"

namespace engine {

struct NetworkInterface {
    std::string name;
    bool up = false;
    bool running = false;  // carrier present (cable in, radio associated)
    bool loopback = false;
    // Has an address other than a link-local one (169.254/16, fe80::/10), that is one a
    // network handed out rather than one the machine picked for itself.
    bool routableAddress = false;
};

class NetworkProbe {
  public:
    // A live local network beats mobile data, as on a phone that prefers its Wi-Fi.
    static NetworkLink Classify(const std::vector<NetworkInterface>& interfaces);
    // Mobile-data interfaces by their usual names (wwan0, wwp0s20u4, rmnet_data0, ppp0, ccmni0).
    static bool IsMobileDataName(const std::string& name);
    // Bridges and tunnels of local virtual machines and containers lead nowhere by themselves.
    static bool IsVirtualName(const std::string& name);

    // The interfaces of this machine (getifaddrs), one entry per interface name.
    static std::vector<NetworkInterface> MachineInterfaces();
    // Classify(MachineInterfaces()): what Device::SetNetworkProbe takes.
    static NetworkLink Probe();
};

}  // namespace engine
