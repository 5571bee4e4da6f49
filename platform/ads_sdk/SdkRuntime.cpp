/*
 * Owns the one current runtime and ties its life to an anchor object in the world. EnsureRuntime
 * builds and configures a runtime when there is none, or when the old one is retired or has lost
 * its anchor; RunningRuntime only looks. Post binds queued work to the runtime that is current
 * when it is posted. The host component on the anchor retires the runtime on removal and turns
 * focus changes into posted app-state events.
 */
#include "platform/ads_sdk/SdkRuntime.h"

#include "platform/ads_sdk/ConsentStore.h"
#include "platform/engine/Component.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/World.h"

namespace ads::detail {

namespace {

std::shared_ptr<Runtime>& Current() {
    static std::shared_ptr<Runtime> runtime;
    return runtime;
}

// Follows the engine's focus events for the app-state notifier, and retires the runtime
// when the world takes its object away.
class AdsSdkHost : public engine::Component {
  public:
    std::string TypeName() const override { return "AdsSdkHost"; }
    void OnFocusChanged(bool hasFocus) override {
        Runtime* rt = RunningRuntime();
        if (!rt) return;
        AppState state = hasFocus ? AppState::Foreground : AppState::Background;
        // A repeated focus report posts nothing, so handlers hear only of changes.
        if (state == rt->appState) return;
        rt->appState = state;
        Post([state] {
            Runtime* live = RunningRuntime();
            if (!live) return;
            // Loops over a copy, so a handler may add or remove handlers without invalidating the
            // iteration.
            auto handlers = live->appStateHandlers;
            for (auto& [id, handler] : handlers)
                if (handler) handler(state);
        });
    }
    void OnRemoved() override {
        if (auto& rt = Current()) rt->retired = true;
    }
};

}  // namespace

Runtime& EnsureRuntime() {
    auto& rt = Current();
    if (!rt || rt->retired || !rt->anchor) {
        rt = std::make_shared<Runtime>();
        LoadNetworkKnobs(*rt);
        LoadStoredConsent(*rt);
        engine::Node* anchor = engine::Node::Create("AdsSdk");
        engine::World::Get().KeepAcrossScenes(anchor);
        anchor->Add<AdsSdkHost>();
        rt->anchor = anchor;
        rt->appState =
            engine::World::Get().hasFocus() ? AppState::Foreground : AppState::Background;
    }
    return *rt;
}

Runtime* RunningRuntime() {
    auto& rt = Current();
    if (!rt || rt->retired || !rt->anchor || rt->anchor->destroyRequested()) return nullptr;
    return rt.get();
}

LoadOutcome DrawLoad(AdFormat format, const std::string& adUnitId) {
    const FormatKnobs& knobs = EnsureRuntime().formats[static_cast<std::size_t>(format)];
    LoadOutcome outcome;
    outcome.latencySeconds = knobs.latencySeconds;
    outcome.paid = {knobs.paidMicros, knobs.currency};
    std::string response =
        "network=simulated, format=" + std::string(FormatKey(format)) + ", unit=" + adUnitId;
    // An empty id is refused before any draw, so it does not use up a number of the format's
    // sequence. `error` is filled in even for a load that fills, so check `fills` first.
    if (adUnitId.empty()) {
        outcome.error = {1, "Invalid request: the ad unit id is empty.", response};
    } else {
        outcome.fills = SimulatedAdNetwork::Fills(format);
        outcome.error = {3, knobs.errorText, response};
    }
    return outcome;
}

void Post(std::function<void()> fn, double delayRealSeconds) {
    // Weak, so waiting work does not keep a replaced runtime alive. If no runtime exists yet the
    // pointer is empty and the work is dropped.
    std::weak_ptr<Runtime> owner = Current();
    engine::MainThreadQueue::Post(
        [owner, fn = std::move(fn)] {
            auto rt = owner.lock();
            if (rt && !rt->retired && rt == Current()) fn();
        },
        delayRealSeconds);
}

}  // namespace ads::detail
