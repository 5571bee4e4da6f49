#pragma once
// The game's access point to remote configuration: hands the in-app defaults to the service,
// fetches and activates the server values, keeps the typed record list up to date, and
// registers further keys on request.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app_services/AppServices.h"
#include "platform/engine/Engine.h"

namespace trundlo {

class FirebaseRemoteConfigHandler : public engine::Component {
  public:
    enum class Type { String = 0, Number = 1, Bool = 2 };

    // One remote key the game reads as a typed value; `value` holds its last value as text.
    struct remoteData {
        std::string key;
        std::string value;
        std::string defaultvalue;  // carried for the configuration, never read
        Type valueType = Type::String;
    };

    using Defaults = app_services::RemoteConfig::Defaults;
    using FetchTask = app_services::Future<app_services::Unit>;

    static engine::Ref<FirebaseRemoteConfigHandler> Instance;
    // Raised after a successful fetch has been activated.
    static engine::Event<> RemoteConfigUpdated;
    // Raised when a fetch ends with status Failure.
    static engine::Event<> RemoteConfigureFailed;

    // Editor-set; the ad gate reads "ads_timer" by its position (14).
    std::vector<remoteData> RemoteData;
    // In-app defaults handed to the service at initialisation; the AdMob manager adds its
    // ad-unit ids before that.
    Defaults dict;
    bool initialized = false;

    void Init() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Start() override;

    void CheckInitilization();
    void InitializeFirebase_RemoteConfig(Defaults defaults);
    static FetchTask FetchDataAsync();
    static void FetchComplete(const FetchTask& fetchTask);
    void LoadManual_RemoteData();

    // The service's value of `key` when it knows the key; otherwise registers `defaultValue`
    // for it and returns `value`.
    std::string AddOrUpdateKey(const std::string& key, const std::string& value,
                               const app_services::ConfigDefault& defaultValue);
    double AddOrUpdateKey_Number(const std::string& key, double value, double defaultValue);
    bool AddOrUpdateKey_Bool(const std::string& key, bool value, bool defaultValue);

    std::optional<std::string> GetRemoteDataValueByString(std::string_view key) const;
    std::optional<std::string> GetRemoteDataValueByIndex(int index) const;

    static void PrintStatus(std::string_view text, bool errorLog = false);

  private:
    engine::Event<>::Id updatedSubscription_ = 0;
};

}  // namespace trundlo
