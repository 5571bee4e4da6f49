/*
 * Keeps the SDK's global options on the shared runtime and simulates its start. Setters and
 * getters go straight to the runtime, which is created on first use, while a start is counted at
 * once and finishes later through the delayed queue. The options are only stored here; nothing in
 * these methods acts on them.
 */
#include "platform/ads_sdk/MobileAds.h"

#include "platform/ads_sdk/SdkRuntime.h"

namespace ads {

void MobileAds::Initialize(InitCompletion onComplete) {
    detail::Runtime& rt = detail::EnsureRuntime();
    rt.initializeCalls++;
    detail::Post(
        [onComplete = std::move(onComplete)] {
            detail::Runtime& live = detail::EnsureRuntime();
            std::optional<InitializationStatus> status;
            // Read at delivery, so a knob changed during the wait still counts, whereas the delay
            // was fixed at the call. With `status` false the completion gets an empty optional and
            // `initialized` is left as it was.
            if (live.init.status) {
                live.initialized = true;
                status = InitializationStatus{};
                for (auto& [name, state] : live.init.adapters)
                    status->adapters.emplace_back(
                        name,
                        AdapterStatus{state, state == AdapterState::Ready ? "Ready" : "Timeout"});
            }
            if (onComplete) onComplete(status);
        },
        rt.init.latencySeconds);
}

void MobileAds::SetPauseAppOnBackground(bool pause) {
    detail::EnsureRuntime().pauseAppOnBackground = pause;
}
void MobileAds::SetRaiseAdEventsOnMainThread(bool raise) {
    detail::EnsureRuntime().raiseAdEventsOnMainThread = raise;
}
void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    detail::EnsureRuntime().requestConfiguration = configuration;
}

bool MobileAds::IsInitialized() {
    return detail::EnsureRuntime().initialized;
}
int MobileAds::InitializeCallCount() {
    return detail::EnsureRuntime().initializeCalls;
}
bool MobileAds::pauseAppOnBackground() {
    return detail::EnsureRuntime().pauseAppOnBackground;
}
bool MobileAds::raiseAdEventsOnMainThread() {
    return detail::EnsureRuntime().raiseAdEventsOnMainThread;
}
std::optional<RequestConfiguration> MobileAds::requestConfiguration() {
    return detail::EnsureRuntime().requestConfiguration;
}

}  // namespace ads
