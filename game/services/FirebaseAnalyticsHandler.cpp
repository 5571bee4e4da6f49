/*
 * Sends the game's analytics events once the service has been switched on. Init keeps a single
 * Instance, InitializeFirebase_Analytics configures the service and then raises isInitialized, and
 * each logging method tests that flag first. An event logged earlier is dropped, not queued.
 * Status lines go through PrintDebugStatus and so follow its debug switch.
 */
#include "game/services/FirebaseAnalyticsHandler.h"

#include "game/services/DebugStatus.h"
#include "platform/app_services/Analytics.h"

namespace trundlo {

using app_services::Analytics;

engine::Ref<FirebaseAnalyticsHandler> FirebaseAnalyticsHandler::Instance;

void FirebaseAnalyticsHandler::Init() {
    // The second test lets the component that already is the Instance run Init again without
    // destroying itself.
    if (Instance && Instance.get() != this) {
        engine::Destroy(this);  // only the component: its object may carry other services
        return;
    }
    Instance = this;
}

void FirebaseAnalyticsHandler::InitializeFirebase_Analytics() {
    PrintStatus("Enabling data collection.");
    Analytics::SetAnalyticsCollectionEnabled(true);
    PrintStatus("Set user properties.");
    Analytics::SetUserProperty(Analytics::kUserPropertySignUpMethod, "Google");
    Analytics::SetSessionTimeoutDuration(std::chrono::minutes(30));
    // Raised last, so no event passes the logging methods before collection, the user property and
    // the session timeout are set.
    isInitialized = true;
}

void FirebaseAnalyticsHandler::LogFirebaseEvent(const std::string& eventName) {
    if (!isInitialized) return;
    Analytics::LogEvent(eventName);
}

void FirebaseAnalyticsHandler::LogFirebaseEvent(const std::string& eventName,
                                                const std::string& parameterName,
                                                const std::string& parameterValue) {
    if (!isInitialized) return;
    Analytics::LogEvent(eventName, parameterName, parameterValue);
}

void FirebaseAnalyticsHandler::LogFirebaseEvent(const std::string& eventName,
                                                const ParameterMap& parameters) {
    if (!isInitialized) return;
    std::vector<app_services::Parameter> list;
    list.reserve(parameters.size());
    // Each map entry becomes one parameter, its key as the name; an empty map sends the event with
    // an empty list.
    for (const auto& [name, value] : parameters) list.emplace_back(name, value);
    Analytics::LogEvent(eventName, std::move(list));
}

void FirebaseAnalyticsHandler::LogFirebaseEvent_Group(
    const std::string& eventName, int totalParameters,
    const std::vector<std::string>& parameterName, const std::vector<std::string>& parameterValue) {
    if (!isInitialized) return;
    auto count = static_cast<std::size_t>(totalParameters);
    // A negative total turns into a huge number in the cast, so the sign is tested on the original
    // value. Lists longer than the total are accepted: a total of 2 with 3 names and 3 values
    // sends the first two pairs. If either list is too short, the whole event is withheld rather
    // than sent in part.
    if (totalParameters < 0 || parameterName.size() < count || parameterValue.size() < count) {
        engine::Log::Warning("Analytics event " + eventName + " not sent: it asks for " +
                             std::to_string(totalParameters) + " parameters but has " +
                             std::to_string(parameterName.size()) + " names and " +
                             std::to_string(parameterValue.size()) + " values");
        return;
    }
    std::vector<app_services::Parameter> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) list.emplace_back(parameterName[i], parameterValue[i]);
    Analytics::LogEvent(eventName, std::move(list));
}

// The error flag is ignored, so error lines are written, or held back, just like the others.
void FirebaseAnalyticsHandler::PrintStatus(std::string_view text, bool /*errorLog*/) {
    PrintDebugStatus(text);
}

}  // namespace trundlo
