#include "content/kit/UiKit.h"
#include "content/widgets/WidgetParts.h"
#include "game/ui/AlertMessage.h"

namespace content {

using namespace engine;

namespace {
UiRect* RectOf(Node* o) {
    return o->Get<UiRect>();
}
}  // namespace

Node* BuildAlertDialog(Node* canvas) {
    Node* holder = MakePanel(canvas, "AlertMessage");
    auto* alert = holder->Add<trundlo::AlertMessage>();

    // The whole dimmed screen is the panel, so a tap anywhere on it can close a plain alert.
    Node* panel = MakePanel(holder, "AlertPanel", "panel_dim", {0, 0, 0, 0.6f});
    // Sized at show time to the canvas width and the message's height.
    Image* box =
        MakeImage(panel, "DialogueBox", {0, 0, 1536, 120}, "panel", {0.96f, 0.94f, 0.88f, 1});
    Text* message = MakeText(box->node(), "MessageText", {0, 0, 0, 0}, "", 40);
    RectOf(message->node())->Stretch();
    RectOf(message->node())->size = {-60, 0};  // 30 units of margin at each side
    message->richText = true;

    Box titleBar{0, -70, 900, 100, {0.5f, 0}};
    Node* bar =
        MakeImage(box->node(), "TitleBar", titleBar, "title_bar", {0.95f, 0.75f, 0.2f, 1})->node();
    Text* title = MakeText(bar, "TitleText", {0, 0, 900, 100}, "", 48);
    RectOf(title->node())->Stretch();
    title->richText = true;

    constexpr Vector2 kBelowBox{0.5f, 1};
    alert->yesButton = MakeButton(box->node(), "YesButton", {-200, 90, 300, 100, kBelowBox}, "Yes");
    alert->noButton = MakeButton(box->node(), "NoButton", {200, 90, 300, 100, kBelowBox}, "No");
    alert->okayButton = MakeButton(box->node(), "OkayButton", {0, 90, 300, 100, kBelowBox}, "OK");
    panel->Activate(false);

    alert->alertPanel = panel;
    alert->titleBoxRect = RectOf(bar);
    alert->titleText = title;
    alert->dialogueBoxRect = RectOf(box->node());
    alert->messageText = message;
    alert->canvasRect = RectOf(canvas);
    return holder;
}

}  // namespace content
