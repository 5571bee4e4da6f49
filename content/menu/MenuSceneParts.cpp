#include "content/menu/MenuSceneParts.h"

#include <cmath>

namespace content {

using namespace engine;

Button* MenuBuild::MenuButton(Node* parent, const std::string& name, Box box,
                              const std::string& label,
                              std::function<void(trundlo::MainMenuManager&)> handler,
                              const std::string& sprite) const {
    Ref<trundlo::MainMenuManager> target(menu);
    // A picture button shows the picture in its own colours; only the plain button is tinted.
    constexpr Color kButtonColor{0.95f, 0.75f, 0.2f, 1};
    return MakeButton(
        parent, name, box, label,
        [target, handler = std::move(handler)] {
            if (auto* m = target.get()) handler(*m);
        },
        sprite, sprite == kButtonSprite ? kButtonColor : Color::White());
}

void MenuBuild::BindDaily(Button* button,
                          std::function<void(trundlo::DailyRewardManager&)> handler) const {
    Ref<trundlo::DailyRewardManager> target(daily);
    button->clicked.Subscribe([target, handler = std::move(handler)] {
        if (auto* d = target.get()) handler(*d);
    });
}

Node* MakeHiddenPanel(Node* parent, const std::string& name, Color color) {
    Node* panel = MakePanel(parent, name, "panel", color);
    panel->Activate(false);
    return panel;
}

void MakeScrim(Node* panel, Edge edge, float height, float darkness) {
    // Two fades, the whole depth and half of it, over one another: darkest at the edge, falling
    // off quickly and then slowly, as a soft shadow does.
    const char* sprite = edge == Edge::Top ? "scrim_down" : "scrim_up";
    SpriteKinds::Put(sprite, edge == Edge::Top ? SpriteKind::FadeDown : SpriteKind::FadeUp);
    const float each = 1 - std::sqrt(1 - darkness);
    Node* scrim = Node::Create(edge == Edge::Top ? "TopScrim" : "BottomScrim", panel);
    scrim->Add<UiRect>()->Stretch();
    const float y = edge == Edge::Top ? 0.0f : 1.0f;
    for (int i = 0; i < 2; ++i) {
        Image* img =
            MakeImage(scrim, "Fade" + std::to_string(i), {}, sprite, {0.02f, 0.04f, 0.08f, each});
        img->takesPointer = false;
        UiRect* r = img->node()->Get<UiRect>();
        r->anchorMin = {0, y};
        r->anchorMax = {1, y};
        r->pivot = {0.5f, y};
        r->offset = {0, 0};
        r->size = {0, height / static_cast<float>(1 + i)};
    }
}

Node* MakeCardPanel(Node* parent, const std::string& name, Box card, const std::string& title) {
    Node* panel = MakeHiddenPanel(parent, name, kVeilColor);
    MakeVeil(panel);
    MakeCard(panel, card, title, 60);
    return panel;
}

Button* MakeBackButton(const MenuBuild& b, Node* panel, Box card,
                       std::function<void(trundlo::MainMenuManager&)> handler) {
    Box back{card.x - card.w / 2 + kCardBandEnd / 2, card.y - card.h / 2 + kCardBandHeight / 2, 200,
             90, card.anchor};
    return b.MenuButton(panel, "BackBtn", back, "BACK", std::move(handler));
}

Button* MakePictureTile(const MenuBuild& b, Node* panel, const std::string& button, Box box,
                        const std::string& sprite, const std::string& name,
                        std::function<void(trundlo::MainMenuManager&)> handler) {
    SpriteKinds::Put("tile", SpriteKind::Rounded);
    Button* tile = b.MenuButton(panel, button, box, name, std::move(handler), "tile");
    tile->node()->Get<Image>()->color = kTileColor;
    // The picture fills the tile above a strip that holds the name.
    const float pad = 20, strip = 80;
    Image* picture =
        MakeImage(tile->node(), "Picture",
                  {0, (pad - strip) / 2, box.w - 2 * pad, box.h - strip - pad}, sprite);
    picture->takesPointer = false;
    if (Text* caption = tile->node()->FindInChildren<Text>(true)) {
        UiRect* r = caption->node()->Get<UiRect>();
        r->anchorMin = r->anchorMax = {0.5f, 1};
        r->offset = {0, -strip / 2};
        r->size = {box.w, strip};
        caption->fontSize = 44;
        caption->color = Color::White();
    }
    return tile;
}

namespace {

constexpr Color kChosenColor{0.15f, 0.65f, 0.3f, 1};

// A tick in the button's top right corner, standing out over its edge, clear of what the
// button shows in its middle (a face, a truck).
Node* MakeTick(Node* parent) {
    SpriteKinds::Put("chosen_tick", SpriteKind::Tick);
    Image* tick = MakeImage(parent, "Tick", {-6, 6, 56, 56, {1, 0}}, "chosen_tick", kChosenColor);
    tick->takesPointer = false;
    return tick->node();
}

// Shows a tick while its button is drawn enlarged, the way a chosen gender is shown.
class TickWhileEnlarged : public Component {
  public:
    Ref<Node> tick;

    void Update() override {
        if (tick) tick->Activate(node()->transform().localScale().x > 1.01f);
    }
};

}  // namespace

Node* MakeHighlight(Node* button, const std::string& name) {
    // A light wash in the button's own rounded shape, and a tick.
    SpriteKinds::Put("highlight", SpriteKind::Rounded);
    Image* mark = MakeImage(button, name, {0, 0, 10, 10}, "highlight", {1, 1, 1, 0.25f});
    mark->node()->Get<UiRect>()->Stretch();
    mark->takesPointer = false;
    MakeTick(mark->node());
    mark->node()->Activate(false);
    return mark->node();
}

void MarkWhenEnlarged(Node* button) {
    Node* tick = MakeTick(button);
    tick->Activate(false);
    button->Add<TickWhileEnlarged>()->tick = Ref<Node>(tick);
}

}  // namespace content
