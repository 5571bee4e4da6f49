#pragma once
// The ads SDK's start: initialisation with adapter states, global options and the
// request configuration. Completions arrive through the engine's main-thread queue.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ads {

enum class AdapterState { NotReady = 0, Ready = 1 };

struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
};

struct InitializationStatus {
    // Adapter name → state, in the order the SDK reports them.
    std::vector<std::pair<std::string, AdapterStatus>> adapters;
};

enum class TagForChildDirectedTreatment { Unspecified = -1, False = 0, True = 1 };
enum class TagForUnderAgeOfConsent { Unspecified = -1, False = 0, True = 1 };

struct RequestConfiguration {
    TagForChildDirectedTreatment tagForChildDirectedTreatment =
        TagForChildDirectedTreatment::Unspecified;
    TagForUnderAgeOfConsent tagForUnderAgeOfConsent = TagForUnderAgeOfConsent::Unspecified;
};

class MobileAds {
  public:
    // The status is absent when the SDK could not start.
    using InitCompletion = std::function<void(std::optional<InitializationStatus>)>;

    static void Initialize(InitCompletion onComplete);
    static void SetPauseAppOnBackground(bool pause);
    static void SetRaiseAdEventsOnMainThread(bool raise);
    static void SetRequestConfiguration(const RequestConfiguration& configuration);

    // State, for tests and front ends.
    static bool IsInitialized();
    static int InitializeCallCount();
    static bool pauseAppOnBackground();
    static bool raiseAdEventsOnMainThread();
    // Absent until SetRequestConfiguration has been called.
    static std::optional<RequestConfiguration> requestConfiguration();
};

}  // namespace ads
