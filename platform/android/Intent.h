#pragma once
// android.content.Intent: an action, a MIME type and named extras; createChooser wraps one in
// the system's "share with" sheet.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/android/ClassRegistry.h"

namespace android {

inline constexpr std::string_view kIntentClass = "android.content.Intent";
// The framework's values of the Intent constants.
inline constexpr std::string_view kActionSend = "android.intent.action.SEND";
inline constexpr std::string_view kActionChooser = "android.intent.action.CHOOSER";
inline constexpr std::string_view kExtraSubject = "android.intent.extra.SUBJECT";
inline constexpr std::string_view kExtraText = "android.intent.extra.TEXT";
inline constexpr std::string_view kExtraIntent = "android.intent.extra.INTENT";
inline constexpr std::string_view kExtraTitle = "android.intent.extra.TITLE";

struct IntentData {
    std::string action;
    std::string type;
    // In the order first put; putting a key again replaces its value.
    std::vector<std::pair<std::string, JavaValue>> extras;

    const JavaValue* Extra(std::string_view key) const;
    // The extra as text, or empty when it is missing or not text.
    std::string TextExtra(std::string_view key) const;
    void Put(std::string key, JavaValue value);
};

ClassDefinition IntentClass();

}  // namespace android
