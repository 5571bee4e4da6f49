/*
 * Hands web links to a browser or an installed opener, and answers which network link and how much
 * memory the machine has. OpenLink checks the address, records it, then takes one of three ways:
 * log it, call the opener, or start xdg-open. All of it reads one shared state, where a pinned
 * value goes before a probed or measured one.
 */
#include "platform/engine/Device.h"

#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <optional>
#include <utility>

#include "platform/engine/Log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace engine {
namespace {

struct DeviceState {
    std::function<void(const std::string&)> opener;
    bool onlyLogged = false;
    std::vector<std::string> opened;
    // Empty means not pinned. NetworkLink::None cannot say that, as it is itself a value to pin.
    std::optional<NetworkLink> pinned;
    std::function<NetworkLink()> probe;
    int memoryOverride = 0;
};

DeviceState& S() {
    static DeviceState s;
    return s;
}

bool SafeWebAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("http://") || starts("https://"))) return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up pass; as negative chars they would fall below
    // 0x21.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
    return true;
}

void SpawnBrowser(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // A page has no programs to start: its front end installs an opener instead.
    Log::Warning("No opener installed to open " + url);
#else
    pid_t pid = 0;
    std::string prog = "xdg-open";
    // The address is one argument of its own, so an & or ; in it has no special meaning as it
    // would in a shell. The list must end in nullptr.
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Could not start xdg-open to open " + url);
        return;
    }
    // Don't leave a zombie behind; xdg-open returns quickly.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
#endif
}

}  // namespace

bool Device::OpenLink(const std::string& url) {
    if (!SafeWebAddress(url)) {
        Log::Warning("Refused to open a web address that is not http or https: " + url);
        return false;
    }
    DeviceState& s = S();
    // Recorded before the way is chosen, so openedLinks also holds links that were only logged,
    // but no refused ones.
    s.opened.push_back(url);
    if (s.onlyLogged)
        Log::Info("Not opened, as no one plays at this machine: " + url);
    else if (s.opener)
        s.opener(url);
    else
        SpawnBrowser(url);
    // True means the address passed the check; a browser that failed to start shows only in the
    // log.
    return true;
}

void Device::SetLinkOpener(std::function<void(const std::string&)> opener) {
    S().opener = std::move(opener);
}
bool Device::SetLinksOnlyLogged(bool onlyLogged) {
    return std::exchange(S().onlyLogged, onlyLogged);
}
const std::vector<std::string>& Device::openedLinks() {
    return S().opened;
}

NetworkLink Device::Network() {
    DeviceState& s = S();
    if (s.pinned) return *s.pinned;
    if (s.probe) return s.probe();
    // With neither pin nor probe the device counts as connected.
    return NetworkLink::LocalNetwork;
}

void Device::PinNetwork(NetworkLink link) {
    S().pinned = link;
}
void Device::UnpinNetwork() {
    S().pinned.reset();
}
void Device::SetNetworkProbe(std::function<NetworkLink()> probe) {
    S().probe = std::move(probe);
}

int Device::Info::memoryMegabytes() {
    if (S().memoryOverride > 0) return S().memoryOverride;
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell; the answer is then 0, meaning unknown.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, as a 32-bit long would overflow: 1048576 pages of 4096 bytes
    // give 4096 megabytes.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

void Device::Info::PinMemoryMegabytes(int megabytes) {
    S().memoryOverride = megabytes;
}

void Device::Reset() {
    // The opener and the log-only setting are left as they are; whoever set them must change them
    // back.
    DeviceState& s = S();
    s.opened.clear();
    s.pinned.reset();
    s.probe =
        nullptr;  // a machine's probe left from a booted session would make tests depend on it
    s.memoryOverride = 0;
}

}  // namespace engine
