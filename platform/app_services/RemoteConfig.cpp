/*
 * Moves configuration texts through three maps: a successful uncached fetch replaces the fetched
 * map from the server file, activation copies that over the active map, and a read looks in the
 * active map first, then in the defaults. Fetched values stay invisible to reads until an
 * activation ends. Setting defaults, fetching and activating each finish after the simulated
 * latency, so callers chain them through the returned futures. Values are held as text and parsed
 * at each typed read.
 */
#include "platform/app_services/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

#include "platform/app_services/RemoteConfigServer.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"

namespace app_services {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct State {
    std::map<std::string, std::string, std::less<>> defaults;
    Values fetched;
    Values active;
    // Rises with each successful server read; activeVersion remembers the one last activated, so
    // equal numbers mean there is nothing new to activate.
    int fetchedVersion = 0;
    int activeVersion = 0;
    bool fetchedOnce = false;
    ConfigInfo info;
    double latency = 0.3;
    bool forcedFailure = false;
    ConfigInfo::TimePoint throttledUntil{};
    int serverReads = 0;
    std::string lastReportedError;
};

State& S() {
    static State s;
    return s;
}

std::string ServerPath() {
    return engine::DataFolder::PathOf(RemoteConfig::kServerFileName);
}

// A later success leaves the failure reason in place, so it has meaning only while the status is
// Failure.
void FailFetch(const Future<Unit>& call, FetchFailureReason reason, std::string why) {
    S().info.lastFetchStatus = LastFetchStatus::Failure;
    S().info.lastFetchFailureReason = reason;
    call.Fail(std::move(why));
}

void FinishFetch(const Future<Unit>& call, std::chrono::seconds cacheExpiration) {
    State& s = S();
    auto now = engine::WallClock::Now();
    // The forced, throttled and offline checks come before the cache test, so such a fetch faults
    // even when the values held are still fresh.
    if (s.forcedFailure) return FailFetch(call, FetchFailureReason::Error, "forced failure");
    if (now < s.throttledUntil) {
        s.info.throttledEndTime = s.throttledUntil;
        return FailFetch(call, FetchFailureReason::Throttled, "throttled");
    }
    if (engine::Device::Network() == engine::NetworkLink::None)
        return FailFetch(call, FetchFailureReason::Error, "no network connection");
    // With an expiration of 3600 s and a last read 600 s ago, the call succeeds without reading
    // the file; an expiration of 0 always reads it. Cached fetches leave fetchTime alone, so they
    // do not prolong the cache.
    bool cached =
        s.fetchedOnce && cacheExpiration.count() > 0 && now - s.info.fetchTime < cacheExpiration;
    if (!cached) {
        // Counted before the read, so a fetch of a broken file counts too.
        ++s.serverReads;
        ServerValues server = ReadServerValues(ServerPath());
        if (!server.ok) {
            // Said once per distinct fault, so repeated fetches of one broken file stay quiet.
            if (server.error != s.lastReportedError) {
                s.lastReportedError = server.error;
                engine::Log::Error("Remote config: cannot read " + ServerPath() + ": " +
                                   server.error +
                                   "; the fetch fails and the game keeps the values it has");
            }
            return FailFetch(call, FetchFailureReason::Error, server.error);
        }
        // Forgetting the fault after a good read lets the same one be logged again if it comes
        // back.
        s.lastReportedError.clear();
        // Replaces the whole map instead of merging, so a key gone from the server falls back to
        // its default after the next activation.
        s.fetched = Values(server.values.begin(), server.values.end());
        ++s.fetchedVersion;
        s.fetchedOnce = true;
        s.info.fetchTime = now;
    }
    s.info.lastFetchStatus = LastFetchStatus::Success;
    call.Complete({});
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative char values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::string ConfigDefault::Text() const {
    if (const bool* flag = std::get_if<bool>(&value_)) return *flag ? "true" : "false";
    if (const double* number = std::get_if<double>(&value_)) {
        char buffer[32];
        // Without a format, to_chars picks the shortest text that reads back as the same number,
        // so 0.5 gives "0.5" but 100000 gives "1e+05". DoubleValue restores either one exactly.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *number);
        return ec == std::errc() ? std::string(buffer, end) : std::string("0");
    }
    return std::get<std::string>(value_);
}

namespace {

std::optional<double> ParseNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    double number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole trimmed text must be used up, so " 12 " is 12 but "12px" is no number. from_chars
    // also accepts "inf" and "nan", which the finite test turns away.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace

double ConfigValue::DoubleValue() const {
    return ParseNumber(text_).value_or(0.0);
}
bool ConfigValue::IsNumber() const {
    return ParseNumber(text_).has_value();
}

bool ConfigValue::BooleanValue() const {
    static const std::set<std::string> truths = {"1", "true", "t", "yes", "y", "on"};
    return truths.contains(Lower(text_));
}

Future<Unit> RemoteConfig::SetDefaultsAsync(const Defaults& defaults) {
    // Converted now because `defaults` is a reference that may be gone when the delayed step runs.
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : defaults) texts[key] = value.Text();
    return EndLater<Unit>(S().latency, [texts = std::move(texts)](const Future<Unit>& call) {
        for (const auto& [key, text] : texts) S().defaults[key] = text;
        call.Complete({});
    });
}

Future<Unit> RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
    // Set at once, so Info() reports Pending during the latency.
    S().info.lastFetchStatus = LastFetchStatus::Pending;
    return EndLater<Unit>(S().latency, [cacheExpiration](const Future<Unit>& call) {
        FinishFetch(call, cacheExpiration);
    });
}

Future<bool> RemoteConfig::ActivateAsync() {
    return EndLater<bool>(S().latency, [](const Future<bool>& call) {
        State& s = S();
        // Compares versions, not contents: a new server read counts as a change even when its
        // values are identical.
        bool changed = s.fetchedVersion > s.activeVersion;
        if (changed) {
            s.active = s.fetched;
            s.activeVersion = s.fetchedVersion;
        }
        call.Complete(changed);
    });
}

ConfigInfo RemoteConfig::Info() {
    return S().info;
}

std::vector<std::string> RemoteConfig::Keys() {
    std::set<std::string> keys;
    for (const auto& [key, _] : S().defaults) keys.insert(key);
    for (const auto& [key, _] : S().active) keys.insert(key);
    return {keys.begin(), keys.end()};
}

ConfigValue RemoteConfig::GetValue(std::string_view key) {
    if (auto it = S().active.find(key); it != S().active.end())
        return {it->second, ValueSource::Remote};
    if (auto it = S().defaults.find(key); it != S().defaults.end())
        return {it->second, ValueSource::Default};
    return {};
}

void RemoteConfig::SetLatency(double realSeconds) {
    S().latency = realSeconds;
}
void RemoteConfig::SetForcedFailure(bool fail) {
    S().forcedFailure = fail;
}
void RemoteConfig::SetThrottledUntil(ConfigInfo::TimePoint until) {
    S().throttledUntil = until;
}
int RemoteConfig::fetchCount() {
    return S().serverReads;
}

bool RemoteConfig::SetServerValue(const std::string& key, const std::string& value,
                                  std::string* error) {
    return WriteServerValue(ServerPath(), key, value, error);
}

void RemoteConfig::Reset() {
    S() = State{};
}

}  // namespace app_services
