#pragma once
// The game's Android activity, which the engine's player supplies, and the one thing the game
// asks of it: startActivity. On this machine the only activity it can start is the system's
// share sheet for plain text; anything else fails as on a phone with no app for it.
#include <vector>

#include "platform/android/ClassRegistry.h"

namespace android {

inline constexpr std::string_view kActivityClass = "android.app.Activity";

struct ActivityData {
    std::vector<JavaObject> startedIntents;  // every intent handed to startActivity, in order
};

ClassDefinition ActivityClass();

class Player {
  public:
    // The game's current activity; null while it has none.
    static JavaObject currentActivity();
    // Tests: a fresh activity, or none at all.
    static void Reset(bool withActivity = true);
};

}  // namespace android
