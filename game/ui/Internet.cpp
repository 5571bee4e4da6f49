/*
 * Polls the network link in an endless sequence and switches the no-internet panel when the state
 * changes. A retry replaces that loop with one delayed check, which then starts the loop anew.
 */
#include "game/ui/Internet.h"

namespace trundlo {

using namespace engine;

void Internet::Start() {
    checkRoutine = StartSequence(CheckLoop());
}

Task Internet::CheckLoop() {
    for (;;) {
        CheckConnection();
        co_await WaitGame{checkInterval};
    }
}

Task Internet::ManualCheck() {
    co_await WaitGame{2};
    CheckConnection();
    // CheckConnection hides the bar only on a change, so an unchanged state needs this.
    if (loadingBar) loadingBar->Activate(false);
    checkRoutine = StartSequence(CheckLoop());
}

void Internet::CheckConnection() {
    bool connected = Device::Network() != NetworkLink::None;
    if (connected && !isCurrentlyConnected) {
        isCurrentlyConnected = true;
        Log::Info("? Internet reconnected!");
        if (noInternetPanel) noInternetPanel->Activate(false);
        if (loadingBar) loadingBar->Activate(false);
    } else if (!connected && isCurrentlyConnected) {
        isCurrentlyConnected = false;
        Log::Warning("?? Internet lost!");
        if (noInternetPanel) noInternetPanel->Activate(true);
        if (loadingBar) loadingBar->Activate(false);
    }
}

void Internet::Retry() {
    Log::Info("?? Retrying connection...");
    if (loadingBar) loadingBar->Activate(true);
    // ManualCheck starts a new loop at its end; the old one must stop, or two would run.
    if (checkRoutine) StopSequence(checkRoutine);
    StartSequence(ManualCheck());
}

}  // namespace trundlo
