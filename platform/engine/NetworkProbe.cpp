/*
 * Judges what kind of network link the machine has from its list of interfaces. The system's
 * per-address entries are merged into one record per interface, and Classify reduces those records
 * to a single answer. Classify touches no system state, so it can be run on a made-up list.
 * Interface kinds are recognised by name prefix alone.
 */
#include "platform/engine/NetworkProbe.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <string_view>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// A name shorter than the prefix simply fails to match, since compare limits the length itself.
bool StartsWithAny(const std::string& name, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view p : prefixes)
        if (name.compare(0, p.size(), p) == 0) return true;
    return false;
}

bool IsRoutable(const sockaddr* address) {
    // The system may list an interface without an address, and then the pointer is null.
    if (!address) return false;
    if (address->sa_family == AF_INET) {
        // The address arrives in network byte order and is converted first, so that the top 16
        // bits are its first two numbers: 0xA9FE is 169.254.
        uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        return (ip >> 16) != 0xA9FE && ip != 0;  // not 169.254.0.0/16, not unset
    }
    if (address->sa_family == AF_INET6) {
        const auto& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_UNSPECIFIED(&ip);
    }
    return false;  // link-layer entries carry no address of a network
}

}  // namespace

bool NetworkProbe::IsMobileDataName(const std::string& name) {
    return StartsWithAny(name, {"wwan", "wwp", "rmnet", "ppp", "ccmni", "pdp"});
}

bool NetworkProbe::IsVirtualName(const std::string& name) {
    return StartsWithAny(
        name, {"docker", "veth", "virbr", "br-", "vmnet", "vboxnet", "lxcbr", "cni", "flannel"});
}

// An interface must pass every test to count. With wwan0 and eth0 both live the answer is
// LocalNetwork in either order; wwan0 alone gives MobileData, and docker0 alone gives None.
NetworkLink NetworkProbe::Classify(const std::vector<NetworkInterface>& interfaces) {
    bool mobile = false;
    for (const NetworkInterface& i : interfaces) {
        if (i.loopback || !i.up || !i.running || !i.routableAddress || IsVirtualName(i.name))
            continue;
        // Nothing outranks a local network, so the search ends here, while a mobile link is only
        // remembered in case a better one follows.
        if (!IsMobileDataName(i.name)) return NetworkLink::LocalNetwork;
        mobile = true;
    }
    return mobile ? NetworkLink::MobileData : NetworkLink::None;
}

namespace {
// Fills `out` in listing order, one entry per interface name, reusing its room.
void ListMachineInterfaces(std::vector<NetworkInterface>& out) {
    // Cleared before the system call, so a failure leaves an empty list, which Classify reads as
    // None, and not the previous answer.
    out.clear();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Warning("Could not list the network interfaces; counting the machine as offline");
        return;
    }
    // getifaddrs gives one entry per address; merge them per interface (a machine has few).
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const NetworkInterface& i) { return i.name == a->ifa_name; });
        // The name is copied into a string, so the record outlives freeifaddrs below.
        if (it == out.end()) it = out.insert(out.end(), NetworkInterface{a->ifa_name});
        NetworkInterface& i = *it;
        // Flags are only ever switched on while merging, so one routable address is enough,
        // whatever the interface's other entries hold.
        i.up = i.up || (a->ifa_flags & IFF_UP);
        i.running = i.running || (a->ifa_flags & IFF_RUNNING);
        i.loopback = i.loopback || (a->ifa_flags & IFF_LOOPBACK);
        i.routableAddress = i.routableAddress || IsRoutable(a->ifa_addr);
    }
    freeifaddrs(list);
}
}  // namespace

std::vector<NetworkInterface> NetworkProbe::MachineInterfaces() {
    std::vector<NetworkInterface> out;
    ListMachineInterfaces(out);
    return out;
}

NetworkLink NetworkProbe::Probe() {
    // Asked every few seconds from the frame: the list keeps its room between calls.
    thread_local std::vector<NetworkInterface> interfaces;
    ListMachineInterfaces(interfaces);
    return Classify(interfaces);
}

}  // namespace engine
