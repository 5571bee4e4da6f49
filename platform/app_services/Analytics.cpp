/*
 * Turns each LogEvent call into a timestamped event, checks it against the naming limits, appends
 * it to the file as a JSON line and keeps it in memory. The overloads all go through Record, which
 * drops the event while collection is off. Settings and events share one static State, so Reset
 * clears them together but leaves the file alone. User properties and the session timeout are only
 * stored and read back; they do not go into the events.
 */
#include "platform/app_services/Analytics.h"

#include "platform/app_services/AnalyticsLimits.h"
#include "platform/app_services/TimeText.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

namespace app_services {
namespace {

struct State {
    bool collection = false;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> userProperties;
    std::chrono::milliseconds sessionTimeout{std::chrono::minutes(30)};
    std::vector<AnalyticsEvent> events;
    bool writeFailureReported = false;
};

State& S() {
    static State s;
    return s;
}

std::string FilePath() {
    return engine::DataFolder::PathOf(Analytics::kFileName);
}

void Record(std::string_view name, std::vector<Parameter> parameters) {
    State& s = S();
    if (!s.collection) return;
    AnalyticsEvent event{IsoTimeText(engine::WallClock::Now()), std::string(name),
                         std::move(parameters)};
    // The service keeps an event that breaks its limits, and says so once.
    if (std::string problems = LimitProblems(event); !problems.empty())
        engine::Log::Warning("Analytics event \"" + event.name +
                             "\" breaks the naming limits: " + problems);
    std::string error;
    // AppendLine stands first in the condition, so writing is tried for every event, even after a
    // failure has been reported; only the warning is limited to one until Reset. This must come
    // before the move below, which empties the event. An event that could not be written is still
    // kept in memory.
    if (!engine::DataFolder::AppendLine(FilePath(), Analytics::ToJsonLine(event), &error) &&
        !s.writeFailureReported) {
        s.writeFailureReported = true;
        engine::Log::Warning("Analytics: cannot write " + FilePath() + ": " + error);
    }
    s.events.push_back(std::move(event));
}

}  // namespace

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    State& s = S();
    s.collection = enabled;
    std::string path = FilePath();
    // Only a missing file is created, so switching collection on again keeps the lines already
    // there.
    if (enabled && !engine::DataFolder::Exists(path)) {
        std::string error;
        if (!engine::DataFolder::WriteTextAtomic(path, "", &error))
            engine::Log::Warning("Analytics: cannot create " + path + ": " + error);
    }
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    S().userProperties[std::string(name)] = std::string(value);
}

void Analytics::SetSessionTimeoutDuration(std::chrono::milliseconds timeout) {
    S().sessionTimeout = timeout;
}

void Analytics::LogEvent(std::string_view name) {
    Record(name, {});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameterName,
                         std::string_view parameterValue) {
    Record(name, {Parameter(std::string(parameterName), std::string(parameterValue))});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameterName,
                         double parameterValue) {
    Record(name, {Parameter(std::string(parameterName), parameterValue)});
}

void Analytics::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
    Record(name, std::move(parameters));
}

bool Analytics::collectionEnabled() {
    return S().collection;
}

std::string Analytics::userProperty(std::string_view name) {
    // A property never set and one set to empty text read the same.
    auto it = S().userProperties.find(name);
    return it == S().userProperties.end() ? std::string() : it->second;
}

std::chrono::milliseconds Analytics::sessionTimeout() {
    return S().sessionTimeout;
}
// Refers to the live list: a later event can move its elements, so don't hold references to them
// across a LogEvent.
const std::vector<AnalyticsEvent>& Analytics::events() {
    return S().events;
}

std::string Analytics::ToJsonLine(const AnalyticsEvent& event) {
    engine::Json parameters = engine::Json::object();
    for (const Parameter& p : event.parameters)
        std::visit([&](const auto& v) { parameters[p.name] = v; }, p.value);
    engine::Json line = {
        {"time", event.time}, {"name", event.name}, {"parameters", std::move(parameters)}};
    // Replace, not throw, on text that is not valid UTF-8: an event is never lost to its bytes.
    return line.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

void Analytics::Reset() {
    S() = State{};
}

}  // namespace app_services
