/*
 * Answers the game's questions about its surroundings and passes on its requests. Quitting and
 * focus go to the World, while the rest works on one shared state whose overrides win over what
 * the machine reports. OpenURL checks an address, records it, then gives it to the installed
 * opener or, without one, to the desktop's browser launcher.
 */
#include "platform/engine/Application.h"

#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

#ifndef __EMSCRIPTEN__
// POSIX leaves this declaration to the program; it passes the current environment on to the
// browser launcher.
extern char** environ;
#endif

namespace engine {
namespace {

struct AppState {
    std::function<void(const std::string&)> opener;
    std::vector<std::string> opened;
    // Empty means not pinned, which differs from being pinned to NotReachable.
    std::optional<NetworkReachability> reachability;
    std::function<NetworkReachability()> probe;
    bool onDevice = true;
    int memoryOverride = 0;
};

AppState& S() {
    static AppState s;
    return s;
}

bool SafeWebAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("http://") || starts("https://"))) return false;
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
    // The address is one argument of its own, so characters such as & or ; are not interpreted by
    // a shell. The list must end with a null pointer.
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

void Application::Quit() {
    World::Get().Quit();
}
bool Application::quitRequested() {
    return World::Get().quitRequested();
}

bool Application::OpenURL(const std::string& url) {
    if (!SafeWebAddress(url)) {
        Log::Warning("Refused to open a web address that is not http or https: " + url);
        return false;
    }
    AppState& s = S();
    // Recorded before opening, so the list also holds addresses whose launcher could not be
    // started.
    s.opened.push_back(url);
    if (s.opener)
        s.opener(url);
    else
        SpawnBrowser(url);
    return true;
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    S().opener = std::move(opener);
}
const std::vector<std::string>& Application::openedUrls() {
    return S().opened;
}

// A pinned value wins, then the probe, which is asked anew on each call; with neither, the machine
// counts as being on a local network.
NetworkReachability Application::internetReachability() {
    AppState& s = S();
    if (s.reachability) return *s.reachability;
    if (s.probe) return s.probe();
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Application::SetInternetReachability(NetworkReachability r) {
    S().reachability = r;
}
void Application::ClearReachabilityOverride() {
    S().reachability.reset();
}
void Application::SetReachabilityProbe(std::function<NetworkReachability()> probe) {
    S().probe = std::move(probe);
}

bool Application::isFocused() {
    return World::Get().hasFocus();
}
bool Application::isOnDevice() {
    return S().onDevice;
}
void Application::SetOnDevice(bool onDevice) {
    S().onDevice = onDevice;
}
std::string Application::platformName() {
    return "Android";
}
std::string Application::version() {
    return "1.0";
}

// The installed URL opener is kept; only the record of opened addresses is cleared.
void Application::Reset() {
    AppState& s = S();
    s.opened.clear();
    s.reachability.reset();
    s.probe =
        nullptr;  // a machine's probe left from a booted session would make tests depend on it
    s.onDevice = true;
    s.memoryOverride = 0;
}

int SystemInfo::systemMemorySize() {
    if (S().memoryOverride > 0) return S().memoryOverride;
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot supply; the result is then 0, meaning unknown.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Multiplied as long long because the byte count can exceed 32 bits: 2097152 pages of 4096
    // bytes give 8192 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

void SystemInfo::SetSystemMemorySize(int megabytes) {
    S().memoryOverride = megabytes;
}

}  // namespace engine
