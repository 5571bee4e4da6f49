#pragma once
// Remote configuration: in-app defaults, values fetched from a server and activated, and
// typed reads. The "server" is remote_config.json in the data folder, in the layout of a
// remote-configuration template:
//   {"parameters": {"KEY": {"defaultValue": {"value": "TEXT"}}}}
// A missing file means the server has no values. A file that cannot be read fails the fetch.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/app_services/Future.h"
#include "platform/engine/WallClock.h"

namespace app_services {

// An in-app default: text, number or boolean.
class ConfigDefault {
  public:
    ConfigDefault() : value_(std::string()) {}
    ConfigDefault(std::string text) : value_(std::move(text)) {}
    ConfigDefault(const char* text) : value_(std::string(text)) {}
    ConfigDefault(double number) : value_(number) {}
    ConfigDefault(int number) : value_(static_cast<double>(number)) {}
    ConfigDefault(bool flag) : value_(flag) {}
    // How the service stores it: "true"/"false" for a boolean, the shortest text for a number.
    std::string Text() const;
    bool operator==(const ConfigDefault&) const = default;

  private:
    std::variant<std::string, double, bool> value_;
};

enum class ValueSource { Static, Default, Remote };

// A value as read: a key the service does not know reads as empty text, 0 and false.
class ConfigValue {
  public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}
    const std::string& StringValue() const { return text_; }
    // 0 when the text is not a finite number.
    double DoubleValue() const;
    bool IsNumber() const;
    // true for "1", "true", "t", "yes", "y", "on" in any letter case; false otherwise.
    bool BooleanValue() const;
    ValueSource source() const { return source_; }

  private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
    using TimePoint = engine::WallClock::TimePoint;
    LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    TimePoint throttledEndTime{};
    TimePoint fetchTime{};  // of the last successful fetch
};

class RemoteConfig {
  public:
    using Defaults = std::map<std::string, ConfigDefault>;
    static constexpr const char* kServerFileName = "remote_config.json";

    // Adds `defaults` to the in-app defaults; a key set again takes the new value.
    static Future<Unit> SetDefaultsAsync(const Defaults& defaults);
    // Fetches the server's values unless the last successful fetch is younger than
    // `cacheExpiration`. Faults when the fetch fails; Info() then says why.
    static Future<Unit> FetchAsync(std::chrono::seconds cacheExpiration);
    // Makes the fetched values the active ones; the result says whether anything changed.
    static Future<bool> ActivateAsync();
    static ConfigInfo Info();
    // Every key with a default or an active value, in text order.
    static std::vector<std::string> Keys();
    static ConfigValue GetValue(std::string_view key);

    // Knobs for tests and scenarios.
    static void SetLatency(double realSeconds);
    static void SetForcedFailure(bool fail);  // every fetch fails with reason Error
    static void SetThrottledUntil(ConfigInfo::TimePoint until);  // fetches before it are throttled
    static int fetchCount();                                     // fetches that reached the server
    // Writes one value into the server file, creating it when missing.
    static bool SetServerValue(const std::string& key, const std::string& value,
                               std::string* error = nullptr);
    static void Reset();
};

}  // namespace app_services
