#include "content/kit/UiKit.h"
#include "content/widgets/WidgetParts.h"
#include "game/ui/AlertMessage.h"

namespace content {

using namespace engine;

namespace {
RectTransform* RectOf(GameObject* o) {
    return o->GetComponent<RectTransform>();
}
}  // namespace

GameObject* BuildAlertDialog(GameObject* canvas) {
    GameObject* holder = MakePanel(canvas, "AlertMessage");
    auto* alert = holder->AddComponent<trundlo::AlertMessage>();

    // The whole dimmed screen is the panel, so a tap anywhere on it can close a plain alert.
    GameObject* panel = MakePanel(holder, "AlertPanel", "panel_dim", {0, 0, 0, 0.6f});
    // Sized at show time to the canvas width and the message's height.
    Image* box =
        MakeImage(panel, "DialogueBox", {0, 0, 1536, 120}, "panel", {0.96f, 0.94f, 0.88f, 1});
    Text* message = MakeText(box->gameObject(), "MessageText", {0, 0, 0, 0}, "", 40);
    RectOf(message->gameObject())->Stretch();
    RectOf(message->gameObject())->sizeDelta = {-60, 0};  // 30 units of margin at each side
    message->richText = true;

    Box titleBar{0, -70, 900, 100, {0.5f, 0}};
    GameObject* bar =
        MakeImage(box->gameObject(), "TitleBar", titleBar, "title_bar", {0.95f, 0.75f, 0.2f, 1})
            ->gameObject();
    Text* title = MakeText(bar, "TitleText", {0, 0, 900, 100}, "", 48);
    RectOf(title->gameObject())->Stretch();
    title->richText = true;

    constexpr Vector2 kBelowBox{0.5f, 1};
    alert->yesButton =
        MakeButton(box->gameObject(), "YesButton", {-200, 90, 300, 100, kBelowBox}, "Yes");
    alert->noButton =
        MakeButton(box->gameObject(), "NoButton", {200, 90, 300, 100, kBelowBox}, "No");
    alert->okayButton =
        MakeButton(box->gameObject(), "OkayButton", {0, 90, 300, 100, kBelowBox}, "OK");
    panel->SetActive(false);

    alert->alertPanel = panel;
    alert->titleBoxRect = RectOf(bar);
    alert->titleText = title;
    alert->dialogueBoxRect = RectOf(box->gameObject());
    alert->messageText = message;
    alert->canvasRect = RectOf(canvas);
    return holder;
}

}  // namespace content
