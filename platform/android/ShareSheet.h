#pragma once
// The system's share sheet as this machine has it. While it is up the game's activity is
// covered, so the game loses the focus, and gets it back when the sheet closes, as on a phone.
// On the desktop the sheet is the front end's handler (clipboard and a short notice), done at
// once; the focus comes back at the next frame.
#include <functional>
#include <string>

namespace android {

struct SharedText {
    std::string chooserTitle;
    std::string subject;
    std::string text;
};

class ShareSheet {
  public:
    using Handler = std::function<void(const SharedText&)>;
    // What a front end does with a share; with none, the share is only logged.
    static void SetHandler(Handler handler);

    static void Open(const SharedText& shared);
    static void Close();
    static bool isOpen();
    // Tests: keep the sheet up until Close, as a player still choosing an app would.
    static void SetHeldOpen(bool held);

    static void Reset();
};

}  // namespace android
