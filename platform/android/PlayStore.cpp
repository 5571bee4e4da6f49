/*
 * Keeps one process-wide store host. The first webHost() call fills it from the environment or the
 * default, and later calls return that value until SetWebHost replaces it or Reset empties it.
 * Text from either source has to pass IsHostName first.
 */
#include "platform/android/PlayStore.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "platform/engine/Log.h"

namespace android {
namespace {

// Empty means the setting has not been read yet, which is what Reset returns to.
std::optional<std::string>& Host() {
    static std::optional<std::string> host;
    return host;
}

bool IsLabel(std::string_view label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
        return false;
    // unsigned char matters here: isalnum is undefined for negative values, which a plain char can
    // hold.
    for (unsigned char c : label)
        if (!std::isalnum(c) && c != '-') return false;
    return true;
}

bool IsPort(std::string_view port) {
    // Five digits at most keep atoi within int: "99999" still parses and then fails the 65535
    // bound.
    if (port.empty() || port.size() > 5) return false;
    for (unsigned char c : port)
        if (!std::isdigit(c)) return false;
    int value = std::atoi(std::string(port).c_str());
    return value > 0 && value <= 65535;
}

std::string FromSetting() {
    const char* value = std::getenv(PlayStore::kHostSetting);
    if (!value || !*value) return std::string(PlayStore::kDefaultWebHost);
    if (PlayStore::IsHostName(value)) return value;
    engine::Log::Warning(std::string(PlayStore::kHostSetting) +
                         " is not a host name (letters, digits, dots, hyphens, an optional :port); "
                         "sharing the address of " +
                         std::string(PlayStore::kDefaultWebHost));
    return std::string(PlayStore::kDefaultWebHost);
}

}  // namespace

const std::string& PlayStore::webHost() {
    if (!Host()) Host() = FromSetting();
    return *Host();
}

bool PlayStore::SetWebHost(std::string_view host) {
    if (!IsHostName(host)) {
        engine::Log::Warning("Kept the store host " + webHost() +
                             ": the new one is not a host name");
        return false;
    }
    Host() = std::string(host);
    return true;
}

bool PlayStore::IsHostName(std::string_view host) {
    // Without a colon, substr(0, npos) takes the whole text. "example.com:" has an empty port and
    // is refused.
    std::size_t colon = host.find(':');
    std::string_view name = host.substr(0, colon);
    if (colon != std::string_view::npos && !IsPort(host.substr(colon + 1))) return false;
    if (name.empty() || name.size() > 253) return false;
    for (std::size_t start = 0;;) {
        std::size_t dot = name.find('.', start);
        // For the last label the count is npos, meaning the rest of the text. "a..b" and "a." both
        // yield an empty label and fail.
        if (!IsLabel(name.substr(start, dot == std::string_view::npos ? dot : dot - start)))
            return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

void PlayStore::Reset() {
    Host().reset();
}

}  // namespace android
