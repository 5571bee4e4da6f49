/*
 * Keeps the subscribers in the SDK runtime as pairs of id and handler, numbered from the runtime's
 * shared counter. Unsubscribe leaves things alone when no runtime is running, and an id that is
 * not in the list removes nothing.
 */
#include "platform/ads_sdk/AppStateNotifier.h"

#include <algorithm>

#include "platform/ads_sdk/SdkRuntime.h"

namespace ads {

std::string_view AppStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

int AppStateEventNotifier::Subscribe(Handler handler) {
    detail::Runtime& rt = detail::EnsureRuntime();
    int id = rt.nextHandlerId++;
    rt.appStateHandlers.emplace_back(id, std::move(handler));
    return id;
}

void AppStateEventNotifier::Unsubscribe(int id) {
    if (detail::Runtime* rt = detail::RunningRuntime())
        std::erase_if(rt->appStateHandlers, [id](auto& entry) { return entry.first == id; });
}

std::size_t AppStateEventNotifier::subscriberCount() {
    return detail::EnsureRuntime().appStateHandlers.size();
}

}  // namespace ads
