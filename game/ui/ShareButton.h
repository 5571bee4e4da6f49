#pragma once
// Shares a line about the game through Android's share sheet, then takes no further press
// until the game has the focus again.
#include <string>

#include "platform/engine/Engine.h"

namespace trundlo {

class ShareButton : public engine::Component {
  public:
    engine::Ref<engine::Button> shareButton;
    bool isFocus = false;
    bool isProcessing = false;

    void Start() override;
    void OnFocusChanged(bool hasFocus) override;
    void ShareText();

    // The store's apps section on the web: the setting's host with "/store/apps/".
    static std::string StoreAddress();

  private:
    engine::Task ShareSequence();
    void SendShareIntent();
};

}  // namespace trundlo
