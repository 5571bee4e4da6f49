#pragma once
// The SDK's state for one run of the world. It hangs on a hidden object kept across scene
// loads, so a world reset takes it away and the next SDK call starts afresh; the object's
// component also feeds the engine's focus events to the app-state notifier.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads_sdk/AppStateNotifier.h"
#include "platform/ads_sdk/BannerView.h"
#include "platform/ads_sdk/Consent.h"
#include "platform/ads_sdk/FullScreenAds.h"
#include "platform/ads_sdk/MobileAds.h"
#include "platform/ads_sdk/SimulatedNetwork.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

namespace ads::detail {

// The full-screen advert on the screen, from its show until its closed or failed event has
// been delivered; until then no other full-screen advert can show.
struct Presentation {
    std::shared_ptr<FullScreenAd> ad;
    std::function<void(Reward)> onReward;
    double shownAt = 0;  // the host's clock (real time, stepped in a stepped run)
    bool opened = false;
    bool ending = false;  // the player is done with it; its last event is on its way
    bool ended = false;
    bool rewardEarned = false;
};

struct Runtime {
    engine::Ref<engine::Node> anchor;
    bool retired = false;

    std::array<FormatKnobs, 5> formats{};
    std::array<uint32_t, 5> draws{};
    ConsentKnobs consent;
    InitKnobs init;

    bool initialized = false;
    int initializeCalls = 0;
    bool pauseAppOnBackground = false;
    bool raiseAdEventsOnMainThread = false;
    std::optional<RequestConfiguration> requestConfiguration;

    std::vector<std::shared_ptr<BannerView>> banners;
    std::shared_ptr<Presentation> shown;

    std::vector<std::pair<int, AppStateEventNotifier::Handler>> appStateHandlers;
    int nextHandlerId = 1;
    AppState appState = AppState::Foreground;

    ConsentStatus consentStatus = ConsentStatus::Unknown;
    bool consentRefused = false;
    std::optional<ConsentRequestParameters> lastConsentRequest;
    int consentUpdates = 0;
    int formsShown = 0;
};

// The live runtime, made on first use.
Runtime& EnsureRuntime();
// The live runtime, or nullptr while none is up (during a world reset): for calls that only
// take things away and must not bring the SDK back.
Runtime* RunningRuntime();
// Hands `fn` to the main-thread queue; it is dropped if the world has been reset meanwhile.
void Post(std::function<void()> fn, double delayRealSeconds = 0);

// What the network answers to one load request, drawn when the request is made.
struct LoadOutcome {
    bool fills = false;
    AdError error;
    AdValue paid;
    double latencySeconds = 0;
};
LoadOutcome DrawLoad(AdFormat format, const std::string& adUnitId);

// Fills the network knobs from the defaults and ads_network.json.
void LoadNetworkKnobs(Runtime& rt);

}  // namespace ads::detail
