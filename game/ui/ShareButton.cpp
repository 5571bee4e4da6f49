/*
 * Runs one share at a time as a coroutine on the engine. A press reaches ShareText, which starts
 * ShareSequence; that sets isProcessing, sends the intent on a device and waits until isFocus
 * holds. OnFocusChanged is what feeds isFocus, so the button is released through the engine's
 * focus events.
 */
#include "game/ui/ShareButton.h"

#include "platform/android/Activity.h"
#include "platform/android/JavaClass.h"
#include "platform/android/PlayStore.h"

namespace trundlo {

using namespace engine;

void ShareButton::Start() {
    Ref<ShareButton> self(this);
    if (shareButton) shareButton->clicked.Subscribe([self] { self->ShareText(); });
}

void ShareButton::OnFocusChanged(bool hasFocus) {
    isFocus = hasFocus;
}

void ShareButton::ShareText() {
    // Presses made while a share is under way are dropped, not queued.
    if (!isProcessing) StartSequence(ShareSequence());
}

std::string ShareButton::StoreAddress() {
    return "https://" + android::PlayStore::webHost() + "/store/apps/";
}

Task ShareButton::ShareSequence() {
    isProcessing = true;
    if (Application::isOnDevice()) SendShareIntent();
    co_await WaitFor{[this] { return isFocus; }};
    isProcessing = false;
}

// A failing call throws; the sequence ends there and stays "processing", as on the phone.
void ShareButton::SendShareIntent() {
    // The action and the extra keys come from Intent's own static fields, and the chooser wraps
    // the finished intent, so the extras must be set before it is created.
    android::JavaClass intentClass("android.content.Intent");
    android::JavaObject intentObject = intentClass.New();
    intentObject.Call("setAction", intentClass.GetStatic<std::string>("ACTION_SEND"));
    intentObject.Call("setType", "text/plain");
    intentObject.Call("putExtra", intentClass.GetStatic<std::string>("EXTRA_SUBJECT"),
                      "Play TRUNDLO on your phone");
    intentObject.Call("putExtra", intentClass.GetStatic<std::string>("EXTRA_TEXT"),
                      "Get TRUNDLO game from this link: " + StoreAddress());
    android::JavaObject currentActivity = android::Player::currentActivity();
    auto chooser = intentClass.CallStatic<android::JavaObject>("createChooser", intentObject,
                                                               "Share your high score");
    currentActivity.Call("startActivity", chooser);
}

}  // namespace trundlo
