/*
 * Holds the game's current activity and carries out startActivity on it. The method records the
 * intent on the activity, then Start unwraps the chooser, checks the send intent inside and hands
 * its texts to ShareSheet::Open. A request that does not fit ends in a JavaException.
 */
#include "platform/android/Activity.h"

#include "platform/android/Intent.h"
#include "platform/android/ShareSheet.h"

namespace android {
namespace {

JavaObject NewActivity() {
    return JavaObject::Make(std::string(kActivityClass), ActivityData{});
}

JavaObject& Current() {
    static JavaObject activity = NewActivity();
    return activity;
}

[[noreturn]] void NoActivityFor(const IntentData& intent) {
    throw JavaException(
        "android.content.ActivityNotFoundException: No Activity found to handle Intent { act=" +
        intent.action + (intent.type.empty() ? "" : " typ=" + intent.type) + " }");
}

void Start(const IntentData& intent) {
    // A send intent has to arrive wrapped in a chooser; passed directly, it is refused even with
    // type text/plain.
    if (intent.action != kActionChooser) NoActivityFor(intent);
    const JavaValue* targetValue = intent.Extra(kExtraIntent);
    const JavaObject* target = targetValue ? std::get_if<JavaObject>(targetValue) : nullptr;
    const IntentData* shared = target ? target->Native<IntentData>() : nullptr;
    // `shared` is null when the extra is missing, null or not an intent. The error then describes
    // the chooser, otherwise the inner intent that was refused.
    if (!shared || shared->action != kActionSend || shared->type != "text/plain")
        NoActivityFor(shared ? *shared : intent);
    ShareSheet::Open({.chooserTitle = intent.TextExtra(kExtraTitle),
                      .subject = shared->TextExtra(kExtraSubject),
                      .text = shared->TextExtra(kExtraText)});
}

}  // namespace

ClassDefinition ActivityClass() {
    ClassDefinition c;
    c.name = std::string(kActivityClass);
    c.methods.emplace(
        "startActivity",
        JavaMethod{{JavaType::Object},
                   [](const JavaObject& self, std::span<const JavaValue> a) -> JavaValue {
                       const auto* intent = std::get_if<JavaObject>(&a[0]);
                       const IntentData* data = intent ? intent->Native<IntentData>() : nullptr;
                       // A null argument passes the overload match for an Object parameter, so it
                       // has to be caught here.
                       if (!data)
                           throw JavaException(
                               "java.lang.NullPointerException: startActivity needs an intent");
                       // Recorded before Start, so an intent that Start refuses is still in the
                       // list.
                       self.Native<ActivityData>()->startedIntents.push_back(*intent);
                       Start(*data);
                       return std::monostate{};
                   }});
    return c;
}

JavaObject Player::currentActivity() {
    return Current();
}

void Player::Reset(bool withActivity) {
    Current() = withActivity ? NewActivity() : JavaObject();
}

}  // namespace android
