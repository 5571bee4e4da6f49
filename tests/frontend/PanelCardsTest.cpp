// Every panel lays its content on the kit's one card, the mode and weather choices are picture
// cards with their names under the pictures, and the pause, win and exit panels' keys show a
// glyph with a word under it that presses the key.
#include <set>
#include <string>
#include <vector>

#include "app/frontend/FrameRenderer.h"
#include "app/frontend/UiHitTest.h"
#include "app/frontend/UiLayout.h"
#include "app/frontend/text/TextRasterizer.h"
#include "content/kit/UiKit.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Picture.h"
#include "platform/engine/ui/Widgets.h"
#include "tests/support/FirstRun.h"
#include "tests/support/OnScreenTest.h"

namespace {

using namespace engine;
using frontend::UiLayout;
using frontend::UiNode;

// Searches the layout for the node by identity and returns null when it was not laid out, so
// callers check before reading. The result points into `layout.nodes` itself: it lives only as
// long as that layout, and subtracting `nodes.data()` from it gives the node's index.
const UiNode* Placed(const UiLayout& layout, const Node* o) {
    for (const UiNode& n : layout.nodes)
        if (n.object == o) return &n;
    return nullptr;
}

// True when `inner` lies within `outer`, allowing one pixel over on each edge so that rounding
// does not fail a flush fit. For an outer rect from x 100 to 300, an inner one from 99 to 301
// still passes.
bool Inside(const Rect& inner, const Rect& outer) {
    const float slack = 1;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Goes by the kind of the sprite, not by the node's name; a node without an image is no card.
bool IsCard(const Node* o) {
    auto* img = o->Get<Image>();
    return img && SpriteKinds::Of(img->sprite) == SpriteKind::Card;
}

// Appends everything below `o`, parents before their children, leaving out `o` itself. It never
// clears `out`, so each walk needs a fresh vector.
void Descendants(Node* o, std::vector<Node*>& out) {
    for (Node* c : o->children()) {
        out.push_back(c);
        Descendants(c, out);
    }
}

// Anchors on the parent's two opposite corners with no extra size make a rect as large as its
// parent. The comparison is exact, so even a small inset counts as not stretched.
bool Stretched(const Node* o) {
    auto* rt = o->Get<UiRect>();
    return rt && rt->anchorMin == Vector2{0, 0} && rt->anchorMax == Vector2{1, 1} &&
           rt->size == Vector2{0, 0};
}

// Nodes with an image that fill their canvas are what a panel is: they stop presses reaching
// beneath.
bool IsPanel(Node* o) {
    auto* img = o->Get<Image>();
    if (!img || !img->takesPointer || img->color.a <= 0) return false;
    // Climbs from the node itself up to, but not including, the canvas. One ancestor that is not
    // stretched rules the node out, since filling a smaller parent is not filling the canvas.
    for (Node* up = o; up && !up->Get<Canvas>(); up = up->parent())
        if (!Stretched(up)) return false;
    return true;
}

// Screens that stand in the world, not panels over it: the main panel and the garage's screens
// are the 3D backdrop's; the fade, the loading screen and the fail panel (never shown) have
// nothing on them to read.
const std::set<std::string> kNotCards{"MainPanel", "GaragePanel", "LoadingPanel", "BlackPanel",
                                      "FailPanel"};
// Canvases of the adverts and of the developer's advert test panel are not the game's panels.
const std::set<std::string> kCanvases{"MenuCanvas", "GameplayCanvas", "InternetCanvas"};

// These tests read positions from a freshly built `UiLayout` and compare no pixels, so a node has
// to be active before the layout is built for its place to be judged.
class PanelCardsTest : public desktop_test::OnScreenTest {
  protected:
    // Each panel of the live canvases, shown alone: an opaque card drawn under its content, and
    // every button it shows on a card.
    void ExpectEveryPanelOnACard(int& panels) {
        for (Node* root : World::Get().Roots()) {
            if (!root->Get<Canvas>() || !kCanvases.count(root->name)) continue;
            // The nodes are gathered before the first panel is switched on, so the walk does not
            // change while panels are toggled.
            std::vector<Node*> all;
            Descendants(root, all);
            for (Node* panel : all)
                if (IsPanel(panel) && !kNotCards.count(panel->name)) {
                    // A fatal assertion in there returns only from that call. The walk goes on and
                    // the panel is still counted, so `panels` tells how many were found, not how
                    // many passed.
                    ExpectOnACard(panel);
                    ++panels;
                }
        }
    }
    // Works in two passes over one layout: the first collects the panel's cards and the earliest
    // place at which one is drawn, the second holds each visible button against them.
    void ExpectOnACard(Node* panel) {
        const std::string name = panel->name;
        bool was = panel->isActive();
        panel->Activate(true);
        UiLayout layout = UiLayout::Build(1280, 720);
        std::vector<Node*> parts;
        Descendants(panel, parts);
        std::vector<Rect> cards;
        // Starts one past the last index, so the first card found always replaces it. With 40
        // nodes and cards at 12 and 30 it goes from 40 to 12 and stays there.
        std::size_t firstCard = layout.nodes.size();
        for (Node* o : parts)
            if (const UiNode* n = Placed(layout, o); n && IsCard(o)) {
                cards.push_back(n->screen);
                firstCard = std::min(firstCard, static_cast<std::size_t>(n - layout.nodes.data()));
                EXPECT_EQ(o->Get<Image>()->color.a, 1) << name << ": its card is opaque";
            }
        ASSERT_FALSE(cards.empty()) << name << " has no card";
        for (Node* o : parts) {
            const UiNode* n = Placed(layout, o);
            // A button that was not laid out or is fully transparent cannot be seen, so it needs
            // no card.
            if (!n || !o->Get<Button>() || n->alpha <= 0) continue;
            // Later nodes in the layout are drawn over earlier ones. The button is compared with
            // the earliest card only, not with the one that holds it.
            EXPECT_GT(static_cast<std::size_t>(n - layout.nodes.data()), firstCard)
                << name << "/" << o->name << " is drawn under the card";
            bool onCard = false;
            // A single card has to hold the whole button; one that straddles two neighbouring
            // cards fails.
            for (const Rect& card : cards) onCard = onCard || Inside(n->screen, card);
            EXPECT_TRUE(onCard) << name << "/" << o->name << " is off its card";
        }
        panel->Activate(was);
    }
};

TEST_F(PanelCardsTest, EveryPanelOfTheMenuAndTheLevelLaysItsButtonsOnAnOpaqueCard) {
    ToTheProfileForm();
    Run(R"(alert ok "Notice" "A message")");
    int panels = 0;
    ExpectEveryPanelOnACard(panels);
    // Profile, avatar, flag, details, privacy, daily reward, settings, exit, low balance, mode,
    // weather, levels, the alert and no internet.
    EXPECT_GE(panels, 14) << "the walk found the menu's panels";

    CloseAdvert();
    Run("load-scene 2\nwait 1");
    // A count of its own, so that the panels found in the menu cannot satisfy the minimum for the
    // level.
    int inPlay = 0;
    ExpectEveryPanelOnACard(inPlay);
    EXPECT_GE(inPlay, 2) << "the walk found the win and pause panels";
}

TEST_F(PanelCardsTest, ModesAndWeathersArePictureCardsNamedUnderTheirPictures) {
    ToTheProfileForm();
    struct Choice {
        const char* path;
        const char* name;
    };
    const Choice choices[] = {
        {"MenuCanvas/ModePanel/Mode1Btn", "CAREER"},
        {"MenuCanvas/ModePanel/Mode2Btn", "FREE ROAD"},
        {"MenuCanvas/WeatherPanel/SunnyBtn", "SUNNY"},
        {"MenuCanvas/WeatherPanel/AutumnBtn", "AUTUMN"},
        {"MenuCanvas/WeatherPanel/RainBtn", "RAIN"},
    };
    // Both panels are opened before the one layout is built, because all five choices are looked
    // up in it.
    for (const char* panel : {"MenuCanvas/ModePanel", "MenuCanvas/WeatherPanel"})
        World::Get().FindByPath(panel)->Activate(true);
    UiLayout layout = UiLayout::Build(1280, 720);
    std::set<std::string> pictures;
    for (const Choice& c : choices) {
        Node* button = World::Get().FindByPath(c.path);
        ASSERT_TRUE(button) << c.path;
        Node* picture = button->Find("Picture");
        ASSERT_TRUE(picture) << c.path << " has no picture";
        const std::string& sprite = picture->Get<Image>()->sprite;
        EXPECT_TRUE(PictureBook::Find(sprite)) << c.path << ": " << sprite << " is not drawn";
        pictures.insert(sprite);
        Text* label = button->FindInChildren<Text>(true);
        ASSERT_TRUE(label) << c.path;
        EXPECT_EQ(label->text, c.name);
        const UiNode* shown = Placed(layout, picture);
        const UiNode* named = Placed(layout, label->node());
        const UiNode* tile = Placed(layout, button);
        ASSERT_TRUE(shown && named && tile) << c.path;
        // Screen y grows downward, so the name has to begin at the picture's lower edge or below
        // it, give or take a pixel: under a picture at y 100 and 80 high, from 179 on.
        EXPECT_GE(named->screen.y, shown->screen.y + shown->screen.height - 1)
            << c.path << ": the name is over the picture";
        EXPECT_TRUE(Inside(shown->screen, tile->screen) && Inside(named->screen, tile->screen))
            << c.path << ": picture and name keep to the card";
    }
    // The set drops duplicates: two choices sharing a sprite would leave four entries against five
    // choices.
    EXPECT_EQ(pictures.size(), std::size(choices)) << "each choice its own picture";
}

TEST_F(PanelCardsTest, ThePanelsKeysShowAGlyphAndAWordUnderItThatPressesTheKey) {
    ToTheProfileForm();
    SaveTheProfile();
    Run(testing_support::kProfileSavedToMainMenu);
    CloseAdvert();
    struct Key {
        const char* path;
        const char* word;
    };
    const Key menuKeys[] = {{"MenuCanvas/ExitPanel/YesBtn", "YES"},
                            {"MenuCanvas/ExitPanel/NoBtn", "NO"}};
    const Key levelKeys[] = {
        {"GameplayCanvas/PausePanel/HomeButton", "Home"},
        {"GameplayCanvas/PausePanel/RestartButton", "Restart"},
        {"GameplayCanvas/PausePanel/ResumeButton", "Resume"},
        {"GameplayCanvas/WinPanel/HomeButton", "Home"},
        {"GameplayCanvas/WinPanel/RestartButton", "Restart"},
        {"GameplayCanvas/WinPanel/NextButton", "Next"},
    };
    // Generic because the two key arrays differ in length. A fatal assertion leaves only this
    // lambda: the remaining keys of that array are skipped, but the test itself carries on.
    auto check = [](const auto& keys) {
        for (const Key& k : keys) {
            Node* key = World::Get().FindByPath(k.path);
            ASSERT_TRUE(key) << k.path;
            key->parent()->Activate(true);
            UiLayout layout = UiLayout::Build(frontend::ScreenShape{2532, 1170, 3, {}});
            const std::string& sprite = key->Get<Image>()->sprite;
            EXPECT_TRUE(PictureBook::Find(sprite)) << k.path << ": " << sprite << " is not drawn";
            Node* word = key->Find("Text");
            ASSERT_TRUE(word) << k.path;
            EXPECT_EQ(word->Get<Text>()->text, k.word);
            const UiNode* glyph = Placed(layout, key);
            const UiNode* under = Placed(layout, word);
            ASSERT_TRUE(glyph && under) << k.path;
            EXPECT_GE(under->screen.y, glyph->screen.y + glyph->screen.height - 1)
                << k.path << ": the word is under the key";
            EXPECT_EQ(frontend::HitTest(layout, under->screen.center()).clickTarget, key)
                << k.path << ": a press on its word is a press on it";
            // Closes the panel again so that it cannot take the presses meant for the next one, as
            // when the keys move on from the pause panel to the win panel.
            key->parent()->Activate(false);
        }
    };
    check(menuKeys);
    CloseAdvert();
    // `check` finds its keys by path when it is called, so the level has to be loaded before its
    // keys are checked.
    Run("load-scene 2\nwait 1");
    check(levelKeys);
}

TEST_F(PanelCardsTest, AnAlertsCardStartsAtItsTitleBandOrJustOverAnUntitledMessage) {
    ToTheProfileForm();
    const std::string box = "MenuCanvas/AlertMessage/AlertPanel/DialogueBox";
    for (bool titled : {true, false}) {
        Run(std::string("alert ok \"") + (titled ? "Notice" : "") + "\" \"A message\"");
        UiLayout layout = UiLayout::Build(1280, 720);
        const UiNode* card = Placed(layout, World::Get().FindByPath(box + "/Card"));
        const UiNode* message = Placed(layout, World::Get().FindByPath(box + "/MessageText"));
        const UiNode* band = Placed(layout, World::Get().FindByPath(box + "/TitleBar"));
        ASSERT_TRUE(card && message) << titled;
        // Pixels per canvas unit, which turns the 60-unit limit below into pixels: at a scale of
        // 2/3 the message may start less than 40 pixels under the card's top.
        float unit = layout.canvases[static_cast<std::size_t>(card->canvas)].scale;
        float above = message->screen.y - card->screen.y;
        if (titled) {
            ASSERT_TRUE(band);
            EXPECT_NEAR(band->screen.y, card->screen.y, 1) << "the band along the card's top";
            EXPECT_GE(message->screen.y, band->screen.y + band->screen.height - 1);
        } else {
            EXPECT_FALSE(band) << "no band without a title";
            EXPECT_LT(above, 60 * unit) << "no empty band's room over the message";
        }
        // Dismisses this alert before the next pass raises its own.
        Run("click " + box + "/OkayButton");
    }
}

}  // namespace

namespace {

using desktop_test::RenderedTest;
using frontend::Pixel;

// A card drawn on a white screen: its fill opaque, its shadow under its lower edge and not far
// off, its title band across its top.
TEST_F(RenderedTest, ACardCoversWhatIsUnderItAndCastsItsShadowDownward) {
    Node* canvas = content::MakeCanvas("Stage");
    content::MakePanel(canvas, "White", "", Color::White());
    // The card is laid on the white panel, the canvas's first child, so anything that shows past
    // or through the card is measured against a known white.
    content::Card card = content::MakeCard(canvas->children().front(), {0, 0, 900, 600}, "T");
    frontend::BlockTextRasterizer text;
    frontend::FrameRenderer renderer(text);  // holds the layout it hands back
    const UiLayout& layout = renderer.Render(kW, kH);
    frontend::PixelImage fb = Shown();
    const UiNode* placed = Placed(layout, card.card->node());
    ASSERT_TRUE(placed);
    const Rect r = placed->screen;
    // Sum of the three channels, from 0 for black to 765 for white, at the pixel the point falls
    // in.
    auto level = [&](float x, float y) {
        Pixel p = fb.At(static_cast<int>(x), static_cast<int>(y));
        return frontend::Red(p) + frontend::Green(p) + frontend::Blue(p);
    };
    const Color fill = content::kCardColor;
    // Colour channels run from 0 to 1, so their sum is scaled by 255 to match `level`, and the
    // half rounds it: a sum of 1.5 gives 383.
    const int cardLevel = static_cast<int>((fill.r + fill.g + fill.b) * 255 + 0.5f);
    // Sampled three quarters of the way down, clear of the title band. A see-through fill would
    // let the white in and raise the level past the tolerance of 3.
    EXPECT_NEAR(level(r.center().x, r.center().y + r.height / 4), cardLevel, 3) << "opaque";
    const float mid = r.center().x;
    const int white = 3 * 255;
    EXPECT_LT(level(mid, r.y + r.height + 4), white - 60) << "a shadow just below it";
    EXPECT_GT(level(mid, r.y - 4), level(mid, r.y + r.height + 4)) << "it falls downward";
    // Exact equality: 60 pixels off, no trace of the shadow may be left, either below or, in the
    // next check, to the left.
    EXPECT_EQ(level(mid, r.y + r.height + 60), white) << "and fades out close by";
    EXPECT_EQ(level(r.x - 60, r.center().y), white);
    // The band's colour runs into the card's top corners' curve, not over it.
    const Color band = content::kCardBandColor;
    const int bandLevel = static_cast<int>((band.r + band.g + band.b) * 255 + 0.5f);
    EXPECT_NEAR(level(r.x + r.width / 4, r.y + 10), bandLevel, 3) << "the band along its top";
    // One pixel in from the corner lies outside the curve, where the light backdrop shows. A
    // square corner would read as the band's own level and fail.
    EXPECT_GT(level(r.x + 1, r.y + 1), bandLevel + 100) << "its corner is rounded";
}

}  // namespace
