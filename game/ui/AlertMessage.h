#pragma once
// A reusable message box: optional title, a message and up to three buttons (OK, Yes, No),
// its width following the canvas. Shown four ways: closed by a tap, with OK, as a Yes/No
// question, or hiding itself after a while.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Engine.h"

namespace trundlo {

class AlertMessage : public engine::Component {
  public:
    static engine::Ref<AlertMessage> Instance;

    engine::Ref<engine::Node> alertPanel;
    engine::Ref<engine::UiRect> titleBoxRect;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::UiRect> dialogueBoxRect;
    engine::Ref<engine::Text> messageText;
    int32_t paddingPercentageHorizontal = 20;
    std::function<void()> Yes;
    std::function<void()> No;
    engine::SequenceId alertCoroutine;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Button> okayButton;
    bool showAlertCalled = false;
    engine::Ref<engine::UiRect> canvasRect;
    engine::Ref<engine::Text> tempText;

    void Init() override;
    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void ShowAlert(const std::string& title, const std::string& message);
    void ShowAlert_Ok(const std::string& title, const std::string& message);
    void ShowAlert_YesNo(const std::string& title, const std::string& message,
                         std::function<void()> yes, std::function<void()> no);
    void ShowAlert_AutoHide(const std::string& title, const std::string& message,
                            float maxDisplayTime);

    void HideAlert();
    void OnClick_YesButton();
    void OnClick_NoButton();
    float GetCanvasMaxWidth();
    void RegisterCloseEvent();
    void UnregisterCloseEvent();
    void SetAlertPanelTexts(const std::string& title, const std::string& message);
    void SetAlertPanelButtons(bool showYesButton, bool showNoButton, bool showOkayButton);
    void ShowAlertPanel();

  private:
    engine::Task AutoHideAlert(float displayTime);
    // What the four ways of showing differ in.
    struct AlertKind {
        bool needsPlayer = false;  // closed only by the player; a running auto-hide leaves it up
        bool closeOnTap = false;
        bool yes = false, no = false, okay = false;
    };
    void Prepare(const AlertKind& kind, const std::string& title, const std::string& message);
    void FitDialogueBox();
};

}  // namespace trundlo
