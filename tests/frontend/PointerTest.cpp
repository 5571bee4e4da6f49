// Clicks, drags and typing reach the widget under the pointer, as a player's would.
#include "app/frontend/PointerRouter.h"
#include "content/kit/UiKit.h"
#include "tests/support/DesktopTest.h"

using namespace engine;
using desktop_test::DesktopTest;
using frontend::PointerRouter;
using frontend::UiLayout;

namespace {

class PointerTest : public DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        canvas = content::MakeCanvas("Canvas");
        // At 1280x720 a canvas unit is 2/3 of a pixel; the button spans x 540..740, y 310..410.
        button = content::MakeButton(canvas, "Btn", {0, 0, 300, 150}, "Go", [this] { ++clicks; });
    }
    UiLayout Layout() { return UiLayout::Build(1280, 720); }
    void Click(Vector2 p) {
        router.PointerDown(PointerRouter::kMouse, p, Layout());
        router.PointerUp(PointerRouter::kMouse, p, Layout());
    }

    Node* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    PointerRouter router;
};

TEST_F(PointerTest, AClickFiresTheButtonOnceAndOnlyWhenReleasedOverIt) {
    Click({640, 360});
    EXPECT_EQ(clicks, 1);
    Click({20, 20});  // bare canvas
    EXPECT_EQ(clicks, 1);
    router.PointerDown(PointerRouter::kMouse, {640, 360}, Layout());
    EXPECT_EQ(router.Feedback().pressed, button->node());
    router.PointerMove(PointerRouter::kMouse, {900, 360}, Layout());
    router.PointerUp(PointerRouter::kMouse, {900, 360}, Layout());
    EXPECT_EQ(clicks, 1) << "dragged off before release";
    EXPECT_EQ(router.Feedback().pressed, nullptr);
}

TEST_F(PointerTest, APanelOverTheButtonOrAGroupThatTurnsItOffStopsTheClick) {
    Node* overlay = content::MakePanel(canvas, "Dialog", "panel", {0, 0, 0, 0.5f});
    Click({640, 360});
    EXPECT_EQ(clicks, 0) << "a panel drawn over the button takes the click";
    overlay->Activate(false);
    canvas->Add<ControlGroup>()->interactable = false;
    Click({640, 360});
    EXPECT_EQ(clicks, 0);
    canvas->Get<ControlGroup>()->interactable = true;
    Click({645, 365});  // on the label, which passes the click to its button
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, APressWithinAThumbOfASmallButtonIsOnIt) {
    // A phone of three pixels a dp: the canvas is 1.083 pixels a unit, so a 90x60-unit button is
    // 32x22 dp, smaller than a thumb (48 dp, 144 pixels).
    const frontend::ScreenShape phone{2532, 1170, 3};
    button->node()->Activate(false);
    int small = 0, big = 0;
    Button* b = content::MakeButton(canvas, "Small", {-600, 0, 90, 60}, "s", [&] { ++small; });
    content::MakeButton(canvas, "Big", {-400, 0, 200, 160}, "B", [&] { ++big; });
    Rect r;
    for (auto& n : UiLayout::Build(phone).nodes)
        if (n.object == b->node()) r = n.screen;
    auto press = [&](Vector2 p) {
        router.PointerDown(1, p, UiLayout::Build(phone));
        router.PointerUp(1, p, UiLayout::Build(phone));
    };
    press({r.center().x, r.y - 30});  // 30 pixels above it: within 72 of its centre
    EXPECT_EQ(small, 1);
    press({r.center().x, r.y - 120});  // beyond a thumb's reach
    EXPECT_EQ(small, 1);
    press({r.center().x + 200, r.center().y});  // on the big button beside it
    EXPECT_EQ(small, 1);
    EXPECT_EQ(big, 1) << "a control pressed directly keeps its press";
    content::MakePanel(canvas, "Dialog", "panel", {0, 0, 0, 0.5f});
    press({r.center().x, r.y - 30});
    EXPECT_EQ(small, 1) << "a panel over the small button covers its reach too";
}

TEST_F(PointerTest, SliderFollowsThePointerWithinItsRange) {
    Slider* s = content::MakeSlider(canvas, "Volume", {0, 300, 600, 60}, 0, 10, true);
    std::vector<float> seen;
    s->changed.Subscribe([&](float v) { seen.push_back(v); });
    // The slider spans x 440..840 at y 560.
    router.PointerDown(PointerRouter::kMouse, {540, 560}, Layout());
    router.PointerMove(PointerRouter::kMouse, {740, 560}, Layout());
    router.PointerMove(PointerRouter::kMouse, {2000, 560}, Layout());
    router.PointerUp(PointerRouter::kMouse, {2000, 560}, Layout());
    EXPECT_EQ(seen, (std::vector<float>{3, 8, 10}));  // whole numbers, clamped at the end
}

TEST_F(PointerTest, TypingGoesToTheClickedFieldAndEndsWithEnterOrAClickElsewhere) {
    InputField* f = content::MakeInputField(canvas, "Name", {0, -300, 600, 100}, "Your name");
    f->characterLimit = 6;
    std::vector<std::string> ended;
    f->editEnded.Subscribe([&](const std::string& t) { ended.push_back(t); });
    Vector2 field{640, 160};
    Click(field);
    ASSERT_TRUE(router.editing());
    router.TypeText("Jos");
    router.TypeText("\xc3\xa9");  // é: two bytes, one letter
    router.TypeText("\n");        // control characters are not text
    EXPECT_EQ(router.Feedback().editText, "Jos\xc3\xa9");
    router.Backspace();
    EXPECT_EQ(router.Feedback().editText, "Jos") << "backspace removes the whole letter";
    router.TypeText("ephine");  // over the limit: refused whole
    router.TypeText("ie");
    EXPECT_TRUE(f->text.empty()) << "nothing reaches the field before the edit ends";
    router.CommitEdit();
    EXPECT_EQ(ended, (std::vector<std::string>{"Josie"}));
    EXPECT_EQ(f->text, "Josie");

    Click(field);
    router.TypeText("x");
    router.CancelEdit();
    EXPECT_EQ(f->text, "Josie") << "escape keeps what the field had";
    Click(field);
    router.TypeText("!");
    Click({640, 360});  // pressing the button ends the edit first
    EXPECT_EQ(f->text, "Josie!");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TheNameLimitCountsLettersAndAPasteLosesOnlyItsControlCharacters) {
    InputField* f = content::MakeInputField(canvas, "Name", {0, -300, 600, 100}, "Your name");
    f->characterLimit = 20;
    Click({640, 160});
    ASSERT_TRUE(router.editing());
    const std::string zhe = "\xd0\x96";  // Ж: two bytes, one letter
    for (int i = 0; i < 21; ++i) router.TypeText(zhe);
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += zhe;
    EXPECT_EQ(router.Feedback().editText, twenty) << "twenty letters, not twenty bytes";
    router.CancelEdit();

    Click({640, 160});
    router.TypeText(std::string("Ki\0m\t\x7f\xc2\x85!", 9));  // a NUL, a tab, DEL, U+0085
    router.CommitEdit();
    EXPECT_EQ(f->text, "Kim!");
}

struct Recorder : Component, PressReceiver, ReleaseReceiver, DragReceiver, ClickReceiver {
    std::vector<std::string> events;
    void OnPress(const PointerInfo& e) override { events.push_back("down " + Where(e)); }
    void OnRelease(const PointerInfo& e) override { events.push_back("up " + Where(e)); }
    void OnDrag(const PointerInfo& e) override {
        events.push_back("drag " + Where(e) + " by " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnClick(const PointerInfo& e) override { events.push_back("click " + Where(e)); }
    static std::string Where(const PointerInfo& e) {
        return std::to_string(static_cast<int>(e.position.x)) + "," +
               std::to_string(static_cast<int>(e.position.y)) + " #" + std::to_string(e.pointerId);
    }
};

TEST_F(PointerTest, PointerReceiversGetEventsInCanvasUnitsPerPointer) {
    Image* pad =
        content::MakeImage(canvas, "Pad", {-600, 300, 300, 300}, "panel", {0.2f, 0.2f, 0.2f, 1});
    auto* rec = pad->node()->Add<Recorder>();
    // Finger 0 at pixels (160, 560) is canvas (240, 840).
    router.PointerDown(0, {160, 560}, Layout());
    router.PointerDown(1, {640, 360}, Layout());  // a second finger on the button meanwhile
    router.PointerMove(0, {200, 560}, Layout());
    router.PointerUp(1, {640, 360}, Layout());
    router.PointerUp(0, {200, 560}, Layout());
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down 240,840 #0", "drag 300,840 #0 by 60",
                                                     "up 300,840 #0", "click 300,840 #0"}));
    EXPECT_EQ(clicks, 1);

    // A press whose release never came (the window lost focus) is let go, without a click.
    rec->events.clear();
    router.PointerDown(0, {160, 560}, Layout());
    router.CancelAll(Layout());
    router.PointerDown(0, {160, 560}, Layout());
    router.PointerDown(0, {170, 560}, Layout());  // down again with no release between
    EXPECT_EQ(rec->events,
              (std::vector<std::string>{"down 240,840 #0", "up 240,840 #0", "down 240,840 #0",
                                        "up 255,840 #0", "down 255,840 #0"}));
}

}  // namespace
