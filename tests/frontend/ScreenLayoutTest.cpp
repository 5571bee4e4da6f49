// Every panel and the level's HUD laid out on a 16:9 window, a 19.5:9 phone with a notch and a
// 4:3 tablet: no title, button, label or balance is under a banner or behind the notch, and no
// two buttons share a spot.
#include <algorithm>
#include <sstream>
#include <vector>

#include "app/Session.h"
#include "app/frontend/AdvertSpace.h"
#include "app/frontend/UiLayout.h"
#include "app/scenario/Scenario.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "platform/ads_sdk/BannerView.h"
#include "platform/engine/ui/Widgets.h"
#include "tests/support/DesktopTest.h"
#include "tests/support/FirstRun.h"
#include "tests/support/TopBanners.h"

namespace {

using namespace engine;
using frontend::ScreenShape;
using frontend::UiNode;

struct Shape {
    const char* name;
    ScreenShape screen;
};
// Check builds a layout straight from each entry, so a shape added here is covered by every call
// in the test below, with no other change.
const Shape kShapes[] = {
    {"16:9 window", {1280, 720, 1}},
    {"19.5:9 phone with a notch", {2532, 1170, 3, {141, 0, 141, 63}}},
    {"4:3 tablet", {2048, 1536, 2}},
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: a button
// ending at y = 100 may sit flush against a banner that starts at 100.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The share of the smaller rectangle that the other covers.
float Covered(const Rect& a, const Rect& b) {
    float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Must come before the product: rectangles apart on both axes give two negative lengths, which
    // would multiply to a positive share. Past this line both rectangles have a positive area, so
    // the division is sound.
    if (w <= 0 || h <= 0) return 0;
    // Dividing by the smaller area makes a little button lost inside a big one count in full:
    // 100x100 within 400x400 gives 1, not 1/16.
    return w * h / std::min(a.width * a.height, b.width * b.height);
}

// Half a pixel of slack on each side, since scaling a layout to a window leaves fractions.
bool Within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// What a player reads or presses.
bool Matters(const UiNode& n) {
    if (n.alpha <= 0.01f || n.screen.width <= 0 || n.screen.height <= 0) return false;
    Node* o = n.object;
    // Text decides alone: an object holding an empty Text is skipped even if it is a button too.
    if (auto* t = o->Get<Text>()) return !t->text.empty();
    return o->Get<Button>() || o->Get<InputField>() || o->Get<Slider>();
}

class ScreenLayoutTest : public desktop_test::DesktopTest {
  protected:
    // The banners go up before any test body runs, so every Check has them to measure against.
    void SetUp() override {
        DesktopTest::SetUp();
        session.Boot(dataDir, 60);
        banners = testing_support::TopBanners::Show();
    }
    // All calls drive the same session, so each script carries on from where the last one left the
    // game. A failed script prints its output, but the assertion leaves only this helper and the
    // caller goes on.
    void Run(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        ASSERT_EQ(app::RunScenario(in, session, out), 0) << out.str();
    }
    // Does nothing when no advert is up, so it can follow any step that may have raised one.
    void CloseAdvert() {
        if (ads::AdDisplay::Shown()) Run("ad close\nwait 0.5");
    }
    // Checks what is on screen now, at every shape.
    void Check(const std::string& screen) {
        for (const Shape& s : kShapes) {
            frontend::UiLayout layout = frontend::UiLayout::Build(s.screen);
            // These are pixel rectangles for this shape, and they hide the fixture's member of the
            // same name.
            std::vector<Rect> banners = frontend::BannerRects(s.screen);
            Rect notchFree{
                s.screen.insets.left, s.screen.insets.top,
                static_cast<float>(s.screen.width) - s.screen.insets.left - s.screen.insets.right,
                static_cast<float>(s.screen.height) - s.screen.insets.top - s.screen.insets.bottom};
            for (const UiNode& n : layout.nodes) {
                if (!Matters(n)) continue;
                for (const Rect& b : banners)
                    EXPECT_FALSE(Overlap(n.screen, b))
                        << screen << ", " << s.name << ": " << n.object->name << " under a banner";
                EXPECT_TRUE(Within(n.screen, notchFree))
                    << screen << ", " << s.name << ": " << n.object->name << " off the safe screen";
            }
            // Two buttons on one spot: the player sees one and cannot tell which he presses.
            std::vector<const UiNode*> buttons;
            // A button that cannot be pressed is left out of the pairs, though it must still clear
            // the banners and the notch.
            for (const UiNode& n : layout.nodes)
                if (Matters(n) && n.interactable && n.object->Get<Button>()) buttons.push_back(&n);
            // Each pair is compared once. Two 100x40 buttons set 60 apart share 0.4 and pass; set
            // 40 apart they share 0.6 and fail.
            for (std::size_t i = 0; i < buttons.size(); ++i)
                for (std::size_t j = i + 1; j < buttons.size(); ++j)
                    EXPECT_LT(Covered(buttons[i]->screen, buttons[j]->screen), 0.5f)
                        << screen << ", " << s.name << ": " << buttons[i]->object->name << " and "
                        << buttons[j]->object->name << " on one spot";
        }
    }
    // Shows each panel under `canvas` alone, as the game opens them, and checks it.
    void CheckEachPanel(const std::string& canvas, const std::vector<std::string>& panels,
                        const std::string& under = "") {
        for (const std::string& name : panels) {
            Node* panel = World::Get().FindByPath(canvas + "/" + name);
            // Stops before anything is hidden, so a missing panel leaves nothing to restore; the
            // panels after it go unchecked.
            ASSERT_TRUE(panel) << name;
            std::vector<Node*> hidden;
            // Only siblings that were showing are hidden and remembered, so the restore below does
            // not switch on one that was already off. The sibling named by `under` stays up and is
            // checked along with the panel.
            for (Node* sibling : panel->parent()->children())
                if (sibling != panel && sibling->isActive() && sibling->name != under) {
                    sibling->Activate(false);
                    hidden.push_back(sibling);
                }
            bool was = panel->isActive();
            panel->Activate(true);
            Check(name);
            panel->Activate(was);
            for (Node* o : hidden) o->Activate(true);
        }
    }
    app::Session session;
    testing_support::TopBanners banners;
};

TEST_F(ScreenLayoutTest, NoPanelOrHudControlIsUnderABannerOrTheNotch) {
    Run("wait 20");
    CloseAdvert();
    CheckEachPanel("MenuCanvas", {"ProfilePanel", "AvatarPanel", "FlagPanel", "PlayerInfoPanel",
                                  "PrivacyPanel", "DailyRewardPanel", "MainPanel", "SettingPanel",
                                  "GaragePanel", "LowBalancePanel", "DriverPanel", "CharacterPanel",
                                  "ModePanel", "WeatherPanel", "LevelPanel", "LoadingPanel"});
    // The exit question as the game opens it, with the rectangle banner in its middle.
    Run(R"(type MenuCanvas/ProfilePanel/NameInput "Rosa Diesel"
click MenuCanvas/ProfilePanel/SaveBtn
wait 1)");
    CloseAdvert();
    Run(std::string(testing_support::kProfileSavedToMainMenu) +
        R"(click MenuCanvas/MainPanel/ExitBtn
wait 2
expect MenuCanvas/ExitPanel active)");
    bool rectangle = false;
    for (const ads::BannerState& b : ads::AdDisplay::Banners())
        rectangle = rectangle || (b.visible && b.position == ads::AdPosition::Center);
    // Without this, the check below could pass simply because no banner was in the middle.
    ASSERT_TRUE(rectangle) << "the rectangle banner is up";
    Check("the exit question");

    Run("choose mode 1\nchoose level 0\nchoose truck 0\nload-scene 2\nwait 4");
    CloseAdvert();
    Check("a level on foot");
    Run("walkto PlayerChange 5\nwait 1\nexpect GameplayCanvas/DriveCanvas/StartButton active");
    Check("a level in the cab");
    Run("click GameplayCanvas/DriveCanvas/StartButton\nwait 1");
    Check("driving");
    // The HUD stays up beneath these two panels, so its pressable buttons are paired with theirs.
    CheckEachPanel("GameplayCanvas", {"PausePanel", "WinPanel"}, "HudPanel");
}

}  // namespace
