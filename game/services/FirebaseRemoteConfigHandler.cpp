/*
 * Hands the in-app defaults to the service, fetches and activates the server's values and copies
 * them as text into the typed record list that the game reads. The set-up runs as a chain of
 * continuations: dependency check, defaults, fetch, then activation. After activation the update
 * event goes out and the records are refilled. The AddOrUpdate calls work beside that chain: they
 * ask the service directly and register the keys it lacks.
 */
#include "game/services/FirebaseRemoteConfigHandler.h"

#include <algorithm>
#include <charconv>

#include "game/ads/AdsController.h"
#include "game/ads/admob/AdmobManager.h"
#include "game/services/DebugStatus.h"
#include "platform/app_services/TimeText.h"

namespace trundlo {

using app_services::ConfigDefault;
using app_services::DependencyStatus;
using app_services::LastFetchStatus;
using app_services::RemoteConfig;

engine::Ref<FirebaseRemoteConfigHandler> FirebaseRemoteConfigHandler::Instance;
// Both events are static, so subscribing needs no handler to exist yet, and the subscriptions
// outlast any one handler.
engine::Event<> FirebaseRemoteConfigHandler::RemoteConfigUpdated;
engine::Event<> FirebaseRemoteConfigHandler::RemoteConfigureFailed;

namespace {

std::string StatusName(DependencyStatus status) {
    return std::string(app_services::ToString(status));
}

std::string NumberText(double number) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// The binary search relies on Keys() being in ascending order; in an unsorted list it could miss a
// key that is there.
bool ServiceKnows(const std::string& key) {
    auto keys = RemoteConfig::Keys();
    return std::binary_search(keys.begin(), keys.end(), key);
}

// Registers a default for a key the service does not know yet, then fetches and activates
// so that later reads see it. Neither event is raised and the records are left alone.
void RegisterKey(const std::string& key, const ConfigDefault& defaultValue) {
    (void)RemoteConfig::SetDefaultsAsync({{key, defaultValue}});
    // Zero seconds is the age up to which fetched values may be reused, so this asks the server
    // again.
    RemoteConfig::FetchAsync(std::chrono::seconds(0))
        .ContinueWithOnMainThread([key](const FirebaseRemoteConfigHandler::FetchTask& fetch) {
            // A failed or cancelled fetch ends the registration here: nothing is activated and no
            // line is printed.
            if (!fetch.IsCompletedSuccessfully()) return;
            RemoteConfig::ActivateAsync().ContinueWithOnMainThread(
                [key](const app_services::Future<bool>&) {
                    FirebaseRemoteConfigHandler::PrintStatus("Key added to Remote Config: " + key);
                });
        });
}

// Shared body of the three public variants; `read` picks the getter that matches T. An unknown key
// does not wait for its registration: asked for a number with value 5 and default 3, it returns 5
// at once, while 3 goes to the service as the default.
template <class T, class Read>
T AddOrUpdate(const std::string& key, T value, const ConfigDefault& defaultValue, Read read) {
    if (ServiceKnows(key)) {
        T known = read(RemoteConfig::GetValue(key));
        FirebaseRemoteConfigHandler::PrintStatus("Already have this key: " + key);
        return known;
    }
    RegisterKey(key, defaultValue);
    return value;
}

}  // namespace

void FirebaseRemoteConfigHandler::Init() {
    if (Instance) return;  // a later copy stays inert
    Instance = this;
    // Only a node without a parent is kept here; a child's lifetime is left to whatever keeps its
    // parent.
    if (!node()->parent()) engine::KeepAcrossScenes(node());
    PrintStatus("FirebaseRemoteConfigHandler Awake called");
}

void FirebaseRemoteConfigHandler::OnActivated() {
    // A copy that is not the Instance must not listen either, or each update would fill its
    // records too.
    if (Instance.get() != this) return;
    engine::Ref<FirebaseRemoteConfigHandler> self(this);
    updatedSubscription_ = RemoteConfigUpdated.Subscribe([self] {
        if (self) self->LoadManual_RemoteData();
    });
}

void FirebaseRemoteConfigHandler::OnDeactivated() {
    // Zero stands for "not subscribed", so an inert copy, or a second deactivation in a row, does
    // nothing.
    if (updatedSubscription_ == 0) return;
    RemoteConfigUpdated.Unsubscribe(updatedSubscription_);
    updatedSubscription_ = 0;
}

void FirebaseRemoteConfigHandler::Start() {
    if (Instance.get() != this) return;
    CheckInitilization();
    PrintStatus("FirebaseRemoteConfigHandler Start called");
}

void FirebaseRemoteConfigHandler::CheckInitilization() {
    // Without a facade or an AdMob manager nobody will add ad-unit ids to the defaults, so
    // there is nothing to wait for.
    AdsController* facade = AdsController::Instance.get();
    AdmobManager* manager = facade ? facade->_admobManager.get() : nullptr;
    bool waitsForAdUnitIds = manager && manager->_UseRemoteConfig;
    // When ad-unit ids are expected and DictUpdated is not yet set, nothing starts here. The run
    // gets its own copy of `dict`, so entries added to it afterwards do not reach this run.
    if (!waitsForAdUnitIds || AdmobManager::DictUpdated) InitializeFirebase_RemoteConfig(dict);
}

void FirebaseRemoteConfigHandler::InitializeFirebase_RemoteConfig(Defaults defaults) {
    engine::Ref<FirebaseRemoteConfigHandler> self(this);
    // 1. the dependency check
    app_services::DependencyCheck::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
        [self,
         defaults = std::move(defaults)](const app_services::Future<DependencyStatus>& check) {
            DependencyStatus status = check.Result();
            // 2. services unavailable
            if (status != DependencyStatus::Available) {
                // The run ends without a fetch or an event, and the records keep what they hold.
                // This goes to the engine log directly, so it does not depend on the debug switch.
                engine::Log::Info("Could not resolve all Firebase dependencies RemoteConfig: " +
                                  StatusName(status));
                return;
            }
            // 3. a run that begins after a completed one does nothing
            if (!self || self->initialized) return;
            // 4. the in-app defaults
            RemoteConfig::SetDefaultsAsync(defaults).ContinueWithOnMainThread(
                [self, status](const FetchTask&) {
                    // 5. the first fetch
                    FetchDataAsync().ContinueWithOnMainThread([self, status](const FetchTask&) {
                        // 6. initialised, whatever the fetch brought; 7. said so
                        if (self) self->initialized = true;
                        engine::Log::Info("Resolved all Firebase dependencies RemoteConfig: " +
                                          StatusName(status));
                    });
                });
        });
}

// The returned future covers FetchComplete but not the activation that FetchComplete starts, so
// `initialized` can turn true before the records are filled.
FirebaseRemoteConfigHandler::FetchTask FirebaseRemoteConfigHandler::FetchDataAsync() {
    PrintStatus("Fetching data...");
    return RemoteConfig::FetchAsync(std::chrono::seconds(0))
        .ContinueWithOnMainThread(FetchComplete);
}

void FirebaseRemoteConfigHandler::FetchComplete(const FetchTask& fetchTask) {
    if (fetchTask.IsCanceled()) {
        PrintStatus("Fetch canceled.");
    } else if (fetchTask.IsFaulted()) {
        PrintStatus("Fetch encountered an error.");
    } else if (fetchTask.IsCompleted()) {
        PrintStatus("Fetch completed successfully!");
    }

    // The branches above only print. What happens next is decided by the service's own account of
    // its last fetch, copied into `info` so that the later continuation prints the time belonging
    // to this fetch.
    app_services::ConfigInfo info = RemoteConfig::Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success:
            RemoteConfig::ActivateAsync().ContinueWithOnMainThread(
                [info](const app_services::Future<bool>&) {
                    PrintStatus("Remote data loaded and ready (last fetch time " +
                                app_services::TimeText(info.fetchTime) + ").");
                    // An active handler is itself a listener, so its records are refilled during
                    // Invoke and once more by the next line. The second pass also serves a
                    // deactivated handler, which has given up its subscription.
                    if (RemoteConfigUpdated.listenerCount() > 0) RemoteConfigUpdated.Invoke();
                    if (Instance) Instance->LoadManual_RemoteData();
                });
            break;
        case LastFetchStatus::Failure:
            // Nothing is activated on a failure and the records stay as they were; the reason
            // below only selects the line to print.
            if (RemoteConfigureFailed.listenerCount() > 0) RemoteConfigureFailed.Invoke();
            switch (info.lastFetchFailureReason) {
                case app_services::FetchFailureReason::Throttled:
                    PrintStatus("Fetch throttled until " +
                                app_services::TimeText(info.throttledEndTime));
                    break;
                case app_services::FetchFailureReason::Error:
                    PrintStatus("Fetch failed for unknown reason");
                    break;
                case app_services::FetchFailureReason::Invalid:
                    break;
            }
            break;
        case LastFetchStatus::Pending:
            PrintStatus("Latest Fetch call still pending");
            break;
    }
}

// Overwrites the value of every record, in list order, with what the service gives for its key
// now. Nothing is added or removed, so positions used by index readers stay valid.
void FirebaseRemoteConfigHandler::LoadManual_RemoteData() {
    PrintStatus("LoadManual_RemoteData Called");
    for (remoteData& record : RemoteData) {
        app_services::ConfigValue remote = RemoteConfig::GetValue(record.key);
        std::string text;
        switch (record.valueType) {
            case Type::Bool:
                text = remote.BooleanValue() ? "True" : "False";
                break;
            // A server text "30.0" is a number and is stored as "30"; a server text "abc" is not,
            // and is stored as "abc". A static value, one that comes from neither the server nor
            // the defaults, takes the number path.
            case Type::Number:
                // A server text that is no number would read as 0 (for "ads_timer": no
                // cooldown at all); it is kept as it came, so its reader finds it no number.
                text = remote.source() != app_services::ValueSource::Static && !remote.IsNumber()
                           ? remote.StringValue()
                           : NumberText(remote.DoubleValue());
                break;
            case Type::String:
                text = remote.StringValue();
                break;
            default:
                // The loop goes on after this, and the record ends up with an empty value.
                engine::Log::Error("Unknown value type.");
                break;
        }
        PrintStatus("Fetched value for key " + record.key + ": " + text);
        record.value = text;
    }
}

std::string FirebaseRemoteConfigHandler::AddOrUpdateKey(const std::string& key,
                                                        const std::string& value,
                                                        const ConfigDefault& defaultValue) {
    return AddOrUpdate(key, value, defaultValue,
                       [](const app_services::ConfigValue& v) { return v.StringValue(); });
}

double FirebaseRemoteConfigHandler::AddOrUpdateKey_Number(const std::string& key, double value,
                                                          double defaultValue) {
    return AddOrUpdate(key, value, ConfigDefault(defaultValue),
                       [](const app_services::ConfigValue& v) { return v.DoubleValue(); });
}

bool FirebaseRemoteConfigHandler::AddOrUpdateKey_Bool(const std::string& key, bool value,
                                                      bool defaultValue) {
    return AddOrUpdate(key, value, ConfigDefault(defaultValue),
                       [](const app_services::ConfigValue& v) { return v.BooleanValue(); });
}

// The first record with the key wins if there are duplicates. nullopt means that no record has the
// key, which differs from a record whose value is empty.
std::optional<std::string> FirebaseRemoteConfigHandler::GetRemoteDataValueByString(
    std::string_view key) const {
    for (const remoteData& record : RemoteData)
        if (record.key == key) return record.value;
    return std::nullopt;
}

std::optional<std::string> FirebaseRemoteConfigHandler::GetRemoteDataValueByIndex(int index) const {
    // With 15 records, 0 to 14 pass, while -1 and 15 give nullopt. A reader of position 14
    // therefore needs at least 15 records in the list.
    if (index < 0 || static_cast<std::size_t>(index) >= RemoteData.size()) return std::nullopt;
    return RemoteData[static_cast<std::size_t>(index)].value;
}

// The error flag changes nothing: error texts take the same path and are silenced by the same
// debug switch.
void FirebaseRemoteConfigHandler::PrintStatus(std::string_view text, bool /*errorLog*/) {
    PrintDebugStatus(text);
}

}  // namespace trundlo
