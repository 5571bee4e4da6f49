/*
 * Drives one shared message box. Each way of showing goes through Prepare, which sets the texts,
 * buttons and tap-to-close, and then ShowAlertPanel, which activates the panel and fits its size.
 * The self-hiding form does the second step inside a sequence, and showAlertCalled is how the
 * other forms take the box over from it. Hiding clears that flag and deactivates the panel; texts
 * and callbacks stay until they are replaced.
 */
#include "game/ui/AlertMessage.h"

#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/TextLayout.h"

namespace trundlo {

using namespace engine;

Ref<AlertMessage> AlertMessage::Instance;

void AlertMessage::Init() {
    // The first box keeps the Instance; a later one removes its whole node, not just this
    // component.
    if (Instance && Instance.get() != this) {
        Destroy(node());
        return;
    }
    Instance = this;
}

void AlertMessage::Start() {
    Ref<AlertMessage> self(this);
    if (yesButton) yesButton->clicked.Subscribe([self] { self->OnClick_YesButton(); });
    if (noButton) noButton->clicked.Subscribe([self] { self->OnClick_NoButton(); });
    if (okayButton) okayButton->clicked.Subscribe([self] { self->HideAlert(); });
}

void AlertMessage::OnActivated() {
    RegisterCloseEvent();
}
void AlertMessage::OnDeactivated() {
    UnregisterCloseEvent();
}

void AlertMessage::ShowAlert(const std::string& title, const std::string& message) {
    Prepare({.needsPlayer = true, .closeOnTap = true}, title, message);
    ShowAlertPanel();
}

void AlertMessage::ShowAlert_Ok(const std::string& title, const std::string& message) {
    Prepare({.needsPlayer = true, .okay = true}, title, message);
    ShowAlertPanel();
}

void AlertMessage::ShowAlert_YesNo(const std::string& title, const std::string& message,
                                   std::function<void()> yes, std::function<void()> no) {
    Prepare({.needsPlayer = true, .yes = true, .no = true}, title, message);
    // Both callbacks are replaced together, so passing an empty one also drops that of the
    // previous question.
    Yes = std::move(yes);
    No = std::move(no);
    ShowAlertPanel();
}

void AlertMessage::ShowAlert_AutoHide(const std::string& title, const std::string& message,
                                      float maxDisplayTime) {
    // needsPlayer stays false here, which clears showAlertCalled; left set, it would end the new
    // sequence's loop on its first test.
    Prepare({.closeOnTap = true}, title, message);
    // Without this, the earlier sequence would hide the new message too soon: with 3 seconds each,
    // shown at 0 and at 2, the box would close at 3 instead of 5.
    if (alertCoroutine) StopSequence(alertCoroutine);
    alertCoroutine = StartSequence(AutoHideAlert(maxDisplayTime));
}

void AlertMessage::Prepare(const AlertKind& kind, const std::string& title,
                           const std::string& message) {
    showAlertCalled = kind.needsPlayer;
    if (kind.closeOnTap)
        RegisterCloseEvent();
    else
        UnregisterCloseEvent();
    SetAlertPanelTexts(title, message);
    SetAlertPanelButtons(kind.yes, kind.no, kind.okay);
    // The title bar only when there is a title.
    if (titleText)
        if (Node* bar = titleText->node()->parent()) bar->Activate(!title.empty());
}

// The delta is added before each wait, so the frame that shows the panel counts too. A time of 0
// or less skips the loop, and the panel is hidden in the same step.
Task AlertMessage::AutoHideAlert(float displayTime) {
    ShowAlertPanel();
    float elapsed = 0;
    // An alert that needs the player, shown meanwhile, ends this one without hiding it.
    while (elapsed < displayTime && !showAlertCalled) {
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    if (!showAlertCalled) HideAlert();
}

void AlertMessage::HideAlert() {
    showAlertCalled = false;
    if (alertPanel) alertPanel->Activate(false);
}

void AlertMessage::OnClick_YesButton() {
    // The callback runs first, while the box is still up; HideAlert then closes whatever the box
    // is showing by that time.
    if (Yes) Yes();
    HideAlert();
}

void AlertMessage::OnClick_NoButton() {
    if (No) No();
    HideAlert();
}

// The padding is the share of the canvas width left free on both sides together: at 20, a canvas
// 1080 wide gives 864. Without a canvas the width is 0.
float AlertMessage::GetCanvasMaxWidth() {
    if (!canvasRect) return 0;
    return canvasRect->CanvasRect().width *
           (1 - static_cast<float>(paddingPercentageHorizontal) / 100.0f);
}

void AlertMessage::RegisterCloseEvent() {
    if (!alertPanel) return;
    auto* trigger = alertPanel->Get<PointerEvents>();
    if (!trigger) trigger = alertPanel->Add<PointerEvents>();
    PointerEvents::Entry entry;
    entry.eventID = PointerEventKind::PointerClick;
    Ref<AlertMessage> self(this);
    entry.callback.Subscribe([self](const PointerInfo&) {
        if (self) self->HideAlert();
    });
    trigger->triggers.push_back(std::move(entry));
}

void AlertMessage::UnregisterCloseEvent() {
    if (!alertPanel) return;
    if (auto* trigger = alertPanel->Get<PointerEvents>()) {
        // Emptied first, so that the component holds no close callback whenever Destroy actually
        // takes it away.
        trigger->triggers.clear();
        Destroy(trigger);
    }
}

void AlertMessage::SetAlertPanelTexts(const std::string& title, const std::string& message) {
    if (titleText) titleText->text = title;
    if (messageText) messageText->text = message;
}

void AlertMessage::SetAlertPanelButtons(bool showYesButton, bool showNoButton,
                                        bool showOkayButton) {
    if (yesButton) yesButton->node()->Activate(showYesButton);
    if (noButton) noButton->node()->Activate(showNoButton);
    if (okayButton) okayButton->node()->Activate(showOkayButton);
}

void AlertMessage::ShowAlertPanel() {
    if (alertPanel) alertPanel->Activate(true);
    if (messageText) {
        // Wrapping makes a long message grow in height rather than width, and the box takes its
        // height from that.
        messageText->wordWrap = true;
        messageText->verticalOverflow = TextOverflow::Overflow;
    }
    // Twice: the first pass gives the box its width; the message, which fills the box, only
    // wraps to that width when measured again.
    FitDialogueBox();
    FitDialogueBox();
}

void AlertMessage::FitDialogueBox() {
    if (!dialogueBoxRect || !canvasRect || !messageText) return;
    dialogueBoxRect->size = {GetCanvasMaxWidth(), TextLayout::PreferredHeight(*messageText)};
}

}  // namespace trundlo
