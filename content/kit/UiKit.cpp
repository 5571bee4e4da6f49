/*
 * Builds the interface's nodes, from canvases and panels to buttons, cards, sliders and bars. Most
 * pieces start from a rectangle laid out by a box, get their components on top, and are returned
 * as the component a caller goes on to use. Larger pieces are made from smaller ones: a captioned
 * key is a button with a text, and a card is an image with a band and a title. Pieces that use the
 * kit's own sprites also register how those are to be drawn.
 */
#include "content/kit/UiKit.h"

#include <algorithm>

namespace content {

using namespace engine;

namespace {
UiRect* Layout(Node* o, Box box) {
    auto* rt = o->Add<UiRect>();
    // Both anchors on one point keep the size fixed whatever the parent's size; with the pivot in
    // the middle, x and y place the centre.
    rt->anchorMin = rt->anchorMax = box.anchor;
    rt->pivot = {0.5f, 0.5f};
    rt->offset = {box.x, box.y};
    rt->size = {box.w, box.h};
    return rt;
}
}  // namespace

Node* MakeCanvas(const std::string& name, int drawOrder) {
    Node* o = Node::Create(name);
    auto* c = o->Add<Canvas>();
    c->drawOrder = drawOrder;
    o->Add<UiRect>()->Stretch();
    return o;
}

Node* MakePanel(Node* parent, const std::string& name, const std::string& sprite, Color color) {
    Node* o = Node::Create(name, parent);
    o->Add<UiRect>()->Stretch();
    // With no sprite and a fully transparent colour the panel is only a container and gets no
    // image.
    if (!sprite.empty() || color.a > 0) {
        auto* img = o->Add<Image>();
        img->sprite = sprite;
        img->color = color;
    }
    return o;
}

Node* MakeRect(Node* parent, const std::string& name, Box box) {
    Node* o = Node::Create(name, parent);
    Layout(o, box);
    return o;
}

Image* MakeImage(Node* parent, const std::string& name, Box box, const std::string& sprite,
                 Color color) {
    Node* o = MakeRect(parent, name, box);
    auto* img = o->Add<Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

Text* MakeText(Node* parent, const std::string& name, Box box, const std::string& text,
               int fontSize, Color color) {
    Node* o = MakeRect(parent, name, box);
    auto* t = o->Add<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

Button* MakeButton(Node* parent, const std::string& name, Box box, const std::string& label,
                   std::function<void()> clicked, const std::string& sprite, Color color) {
    // Registers the kit's own button sprite on every call, even when the caller passes another
    // one.
    SpriteKinds::Put(kButtonSprite, SpriteKind::Rounded);
    Node* o = MakeRect(parent, name, box);
    auto* img = o->Add<Image>();
    img->sprite = sprite;
    img->color = color;
    auto* b = o->Add<Button>();
    // An empty function is not subscribed, as calling one would throw.
    if (clicked) b->clicked.Subscribe(std::move(clicked));
    if (!label.empty()) {
        auto* t = MakeText(o, "Text", {0, 0, box.w, box.h}, label, 40);
        // Replaces the fixed box with a stretch, so the label follows the button if it is resized.
        t->node()->Get<UiRect>()->Stretch();
    }
    return b;
}

// The band is a child of the card, but the title is a child of the panel, so moving the card's
// node later does not take the title along. Without a title only the card is made.
Card MakeCard(Node* panel, Box box, const std::string& title, int titleSize) {
    SpriteKinds::Put(kCardSprite, SpriteKind::Card);
    SpriteKinds::Put(kCardBandSprite, SpriteKind::CardBand);
    Card made;
    made.card = MakeImage(panel, "Card", box, kCardSprite, kCardColor);
    if (title.empty()) return made;
    // The band spans the card's top; the title stands on it, clear of its ends, where a back
    // button may sit.
    Image* band = MakeImage(made.card->node(), "TitleBand",
                            {0, kCardBandHeight / 2, box.w, kCardBandHeight, {0.5f, 0}},
                            kCardBandSprite, kCardBandColor);
    UiRect* bandRect = band->node()->Get<UiRect>();
    // The anchors now run from the card's left edge to its right, so a width of 0 means the full
    // width. The offset set by the box stays and keeps the band's centre half its height below the
    // top.
    bandRect->anchorMin = {0, 0};
    bandRect->anchorMax = {1, 0};
    bandRect->size = {0, kCardBandHeight};
    // Lets presses pass through the band to what lies under it.
    band->takesPointer = false;
    // The centre is worked out from the card's own box: y grows downwards, so y less half the
    // height is the top edge. The width leaves both ends free but never falls below half the
    // card's, which keeps a narrow card's title from shrinking to nothing.
    Box titleBox{box.x, box.y - box.h / 2 + kCardBandHeight / 2,
                 std::max(box.w - 2 * kCardBandEnd, box.w / 2), kCardBandHeight, box.anchor};
    made.title = MakeText(panel, "Title", titleBox, title, titleSize, Color::White());
    return made;
}

void MakeVeil(Node* panel, Color color) {
    SpriteKinds::Put(kVeilSprite, SpriteKind::Rect);
    // Reuses the image a panel may already have, so a second call changes the veil instead of
    // stacking another.
    auto* img = panel->Get<Image>();
    if (!img) img = panel->Add<Image>();
    img->sprite = kVeilSprite;
    img->color = color;
}

Button* MakeCaptionedKey(Node* parent, const std::string& name, Box key, const std::string& sprite,
                         const std::string& caption, std::function<void()> clicked) {
    Button* b = MakeButton(parent, name, key, "", std::move(clicked), sprite, Color::White());
    if (!caption.empty()) {
        // Hangs from the middle of the key's bottom edge, its centre 40 below it. It is wider than
        // the key, 220 for a key of 100, to leave room for longer words.
        MakeText(b->node(), "Text", {0, 40, key.w + 120, 70, {0.5f, 1}}, caption, 38,
                 Color::White());
    }
    return b;
}

InputField* MakeInputField(Node* parent, const std::string& name, Box box,
                           const std::string& placeholder) {
    Node* o = MakeRect(parent, name, box);
    auto* img = o->Add<Image>();
    SpriteKinds::Put(kInputSprite, SpriteKind::Rounded);
    img->sprite = kInputSprite;
    auto* f = o->Add<InputField>();
    f->placeholder = placeholder;
    return f;
}

Slider* MakeSlider(Node* parent, const std::string& name, Box box, float min, float max,
                   bool wholeNumbers) {
    Node* o = MakeRect(parent, name, box);
    auto* s = o->Add<Slider>();
    s->minValue = min;
    s->maxValue = max;
    s->wholeNumbers = wholeNumbers;
    // Set after the range, and silently, so building the slider does not set off its change
    // handlers.
    s->SetValueWithoutNotify(min);
    return s;
}

// Returns the fill, not the backing: callers drive its fillAmount, which starts empty. The fill is
// a child of the backing and bears the plain name, while the backing's name ends in "Back".
Image* MakeFillBar(Node* parent, const std::string& name, Box box, Color color) {
    auto* back = MakeImage(parent, name + "Back", box, "bar_back", {0.15f, 0.15f, 0.15f, 1});
    auto* fill = MakeImage(back->node(), name, {0, 0, box.w, box.h}, "bar_fill", color);
    fill->node()->Get<UiRect>()->Stretch();
    fill->filled = true;
    fill->fillAmount = 0;
    return fill;
}

}  // namespace content
