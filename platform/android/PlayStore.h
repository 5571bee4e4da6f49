#pragma once
// Where the game's store pages live on the web. The host is a setting, read once from the
// environment variable TRUNDLO_STORE_HOST, so a build for another store (or a test store)
// shares its own address; by default it is the Google Play store.
#include <string>
#include <string_view>

namespace android {

class PlayStore {
  public:
    static constexpr std::string_view kDefaultWebHost = "play.google.com";
    static constexpr const char* kHostSetting = "TRUNDLO_STORE_HOST";

    static const std::string& webHost();
    // Sets the host; a text that is not a host name is refused with a log line.
    static bool SetWebHost(std::string_view host);
    // Letters, digits and hyphens in dot-separated labels, optionally ":port". Nothing that
    // could change what the address points at (no scheme, path, user, query or spaces).
    static bool IsHostName(std::string_view host);
    // Forgets any host set since, so the setting is read again.
    static void Reset();
};

}  // namespace android
