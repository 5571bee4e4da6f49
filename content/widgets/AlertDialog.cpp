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
    Node* panel = MakePanel(holder, "AlertPanel");
    MakeVeil(panel);
    // Sized at show time to the canvas width and the message's height. The card runs round it,
    // from the title band above it to the answers below.
    Node* box = MakeRect(panel, "DialogueBox", {0, 0, 1536, 120});
    UiRect* card = RectOf(MakeCard(box, {0, 0, 10, 10}).card->node());
    card->Stretch();
    constexpr float kAbove = kCardBandHeight + 30, kBelow = 190;
    card->size = {80, kAbove + kBelow};
    card->offset = {0, (kBelow - kAbove) / 2};
    Text* message = MakeText(box, "MessageText", {0, 0, 0, 0}, "", 40, Color::White());
    RectOf(message->node())->Stretch();
    RectOf(message->node())->size = {-60, 0};  // 30 units of margin at each side
    message->richText = true;

    // The title's band is the card's own: as wide, along its top.
    Image* bandImage = MakeImage(
        box, "TitleBar", {0, -(kAbove - kCardBandHeight / 2), 10, kCardBandHeight, {0.5f, 0}},
        kCardBandSprite, kCardBandColor);
    UiRect* band = RectOf(bandImage->node());
    band->anchorMin = {0, 0};
    band->anchorMax = {1, 0};
    band->size = {80, kCardBandHeight};
    Node* bar = bandImage->node();
    Text* title = MakeText(bar, "TitleText", {0, 0, 900, 100}, "", 48, Color::White());
    RectOf(title->node())->Stretch();
    title->richText = true;

    constexpr Vector2 kBelowBox{0.5f, 1};
    alert->yesButton = MakeButton(box, "YesButton", {-200, 90, 300, 100, kBelowBox}, "Yes");
    alert->noButton = MakeButton(box, "NoButton", {200, 90, 300, 100, kBelowBox}, "No");
    alert->okayButton = MakeButton(box, "OkayButton", {0, 90, 300, 100, kBelowBox}, "OK");
    panel->Activate(false);

    alert->alertPanel = panel;
    alert->titleBoxRect = RectOf(bar);
    alert->titleText = title;
    alert->dialogueBoxRect = RectOf(box);
    alert->messageText = message;
    alert->canvasRect = RectOf(canvas);
    return holder;
}

}  // namespace content
