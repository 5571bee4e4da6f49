/*
 * Forwards the SDK's global calls to the one live Runtime, which is created on demand. The setters
 * and getters work on its fields directly, while Initialize counts the call at once and leaves the
 * rest to a delayed task. IsInitialized() therefore turns true when that task runs, and a world
 * reset before then drops the task and its completion.
 */
#include "platform/ads_sdk/MobileAds.h"

#include "platform/ads_sdk/SdkRuntime.h"

namespace ads {

void MobileAds::Initialize(InitCompletion onComplete) {
    detail::Runtime& rt = detail::Rt();
    rt.initializeCalls++;
    detail::Post(
        [onComplete = std::move(onComplete)] {
            // Looked up again at delivery, so a status or adapter knob changed during the delay
            // shows in the result; the delay itself was fixed at the call.
            detail::Runtime& live = detail::Rt();
            std::optional<InitializationStatus> status;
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
    detail::Rt().pauseAppOnBackground = pause;
}
void MobileAds::SetRaiseAdEventsOnMainThread(bool raise) {
    detail::Rt().raiseAdEventsOnMainThread = raise;
}
void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    detail::Rt().requestConfiguration = configuration;
}

bool MobileAds::IsInitialized() {
    return detail::Rt().initialized;
}
int MobileAds::InitializeCallCount() {
    return detail::Rt().initializeCalls;
}
bool MobileAds::pauseAppOnBackground() {
    return detail::Rt().pauseAppOnBackground;
}
bool MobileAds::raiseAdEventsOnMainThread() {
    return detail::Rt().raiseAdEventsOnMainThread;
}
std::optional<RequestConfiguration> MobileAds::requestConfiguration() {
    return detail::Rt().requestConfiguration;
}

}  // namespace ads
