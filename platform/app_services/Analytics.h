#pragma once
// Analytics: a collection switch, user properties, the session timeout and events with
// ordered, named text or number parameters. While collection is on, every event is kept in
// memory and appended to analytics.jsonl in the data folder, one JSON object a line.
#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app_services {

struct Parameter {
    Parameter(std::string name, std::string value)
        : name(std::move(name)), value(std::move(value)) {}
    Parameter(std::string name, const char* value)
        : name(std::move(name)), value(std::string(value)) {}
    Parameter(std::string name, double value) : name(std::move(name)), value(value) {}
    std::string name;
    std::variant<std::string, double> value;
};

struct AnalyticsEvent {
    std::string time;  // UTC, as "2026-01-01T12:00:00Z"
    std::string name;
    std::vector<Parameter> parameters;
};

class Analytics {
  public:
    static constexpr std::string_view kUserPropertySignUpMethod = "sign_up_method";
    static constexpr const char* kFileName = "analytics.jsonl";

    // Off until the game switches it on; switching it on creates analytics.jsonl.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetSessionTimeoutDuration(std::chrono::milliseconds timeout);

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameterName,
                         std::string_view parameterValue);
    static void LogEvent(std::string_view name, std::string_view parameterName,
                         double parameterValue);
    static void LogEvent(std::string_view name, std::vector<Parameter> parameters);

    static bool collectionEnabled();
    static std::string userProperty(std::string_view name);
    static std::chrono::milliseconds sessionTimeout();
    // The events recorded since start (or the last Reset).
    static const std::vector<AnalyticsEvent>& events();
    static std::string ToJsonLine(const AnalyticsEvent& event);
    static void Reset();
};

}  // namespace app_services
