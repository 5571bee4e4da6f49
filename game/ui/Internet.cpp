#include "game/ui/Internet.h"

namespace trundlo {

using namespace engine;

void Internet::Start() {
    checkRoutine = StartCoroutine(CheckLoop());
}

Task Internet::CheckLoop() {
    for (;;) {
        CheckConnection();
        co_await WaitForSeconds{checkInterval};
    }
}

Task Internet::ManualCheck() {
    co_await WaitForSeconds{2};
    CheckConnection();
    if (loadingBar) loadingBar->SetActive(false);
    checkRoutine = StartCoroutine(CheckLoop());
}

void Internet::CheckConnection() {
    bool connected = Application::internetReachability() != NetworkReachability::NotReachable;
    if (connected && !isCurrentlyConnected) {
        isCurrentlyConnected = true;
        Debug::Log("? Internet reconnected!");
        if (noInternetPanel) noInternetPanel->SetActive(false);
        if (loadingBar) loadingBar->SetActive(false);
    } else if (!connected && isCurrentlyConnected) {
        isCurrentlyConnected = false;
        Debug::LogWarning("?? Internet lost!");
        if (noInternetPanel) noInternetPanel->SetActive(true);
        if (loadingBar) loadingBar->SetActive(false);
    }
}

void Internet::Retry() {
    Debug::Log("?? Retrying connection...");
    if (loadingBar) loadingBar->SetActive(true);
    if (checkRoutine) StopCoroutine(checkRoutine);
    StartCoroutine(ManualCheck());
}

}  // namespace trundlo
