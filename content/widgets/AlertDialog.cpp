#include "content/kit/UiKit.h"
#include "content/widgets/WidgetParts.h"
#include "game/ui/AlertMessage.h"

namespace content {

using namespace engine;

namespace {
UiRect* RectOf(Node* o) {
    return o->Get<UiRect>();
}

constexpr float kAbove = kCardBandHeight + 30, kUntitled = 40, kBelow = 190;

// The card runs round the message from the title band above it, or from just above it when the
// alert has no title, to the answers below it.
class CardRoundTheDialogue : public Component {
  public:
    Ref<Node> titleBar;

    // On showing, the title is already set; while shown, another alert may change it.
    void OnActivated() override { Fit(); }
    void AfterUpdate() override { Fit(); }

  private:
    void Fit() {
        float above = titleBar && titleBar->isActive() ? kAbove : kUntitled;
        if (UiRect* r = node()->Get<UiRect>()) {
            r->size = {80, above + kBelow};
            r->offset = {0, (kBelow - above) / 2};
        }
    }
};
}  // namespace

Node* BuildAlertDialog(Node* canvas) {
    Node* holder = MakePanel(canvas, "AlertMessage");
    auto* alert = holder->Add<trundlo::AlertMessage>();

    // The whole dimmed screen is the panel, so a tap anywhere on it can close a plain alert.
    Node* panel = MakePanel(holder, "AlertPanel");
    MakeVeil(panel);
    // Sized at show time to the canvas width and the message's height.
    Node* box = MakeRect(panel, "DialogueBox", {0, 0, 1536, 120});
    Node* card = MakeCard(box, {0, 0, 10, 10}).card->node();
    RectOf(card)->Stretch();
    auto* round = card->Add<CardRoundTheDialogue>();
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
    round->titleBar = bar;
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
