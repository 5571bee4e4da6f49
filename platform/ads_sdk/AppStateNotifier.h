#pragma once
// Tells subscribers when the application goes to the background or comes back, following
// the engine's focus events. Changes arrive through the engine's main-thread queue.
#include <cstddef>
#include <functional>
#include <string_view>

namespace ads {

enum class AppState { Background = 0, Foreground = 1 };
std::string_view AppStateName(AppState state);

class AppStateEventNotifier {
  public:
    using Handler = std::function<void(AppState)>;
    // Returns an id for Unsubscribe.
    static int Subscribe(Handler handler);
    static void Unsubscribe(int id);
    static std::size_t subscriberCount();
};

}  // namespace ads
