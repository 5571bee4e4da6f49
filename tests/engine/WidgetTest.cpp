// Widget state as players and front ends drive it.
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

// Each obstacle is lifted before the next is set, so every refusal has a single cause: the
// button's own flag, the group on its parent, or an inactive node.
TEST_F(EngineTest, ButtonFiresOnlyWhenAPlayerCouldPressIt) {
    Node* canvas = Node::Create("Canvas");
    auto* group = canvas->Add<ControlGroup>();
    Node* o = Node::Create("Button", canvas);
    auto* b = o->Add<Button>();
    int clicks = 0;
    b->clicked.Subscribe([&] { clicks++; });
    EXPECT_TRUE(b->Click());
    b->interactable = false;
    EXPECT_FALSE(b->Click());
    b->interactable = true;
    group->interactable = false;
    EXPECT_FALSE(b->Click());
    group->interactable = true;
    o->Activate(false);
    EXPECT_FALSE(b->Click());
    // Only the first click reached the subscriber; a refused one returns false without notifying.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EngineTest, SliderClampsRoundsAndNotifiesOnChangeOnly) {
    auto* s = Node::Create("Age")->Add<Slider>();
    s->minValue = 5;
    s->maxValue = 80;
    s->wholeNumbers = true;
    std::vector<float> seen;
    s->changed.Subscribe([&](float v) { seen.push_back(v); });
    s->SetValue(17.6f);
    s->SetValue(18.2f);  // rounds to the same 18: no notice
    // Clamped to maxValue, so subscribers hear 80 and not the 200 asked for.
    s->SetValue(200);
    EXPECT_EQ(seen, (std::vector<float>{18, 80}));
}

TEST_F(EngineTest, InputFieldTypingRespectsItsLimit) {
    auto* f = Node::Create("Name")->Add<InputField>();
    f->characterLimit = 5;
    std::string ended;
    f->editEnded.Subscribe([&](const std::string& t) { ended = t; });
    // One call both enters the text and ends the edit, and listeners get the text already cut to
    // five characters.
    f->Type("Trucker Joe");
    EXPECT_EQ(f->text, "Truck");
    EXPECT_EQ(ended, "Truck");
}

TEST_F(EngineTest, RectLayoutFromAnchors) {
    Node* canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    Node* o = Node::Create("Corner", canvas);
    auto* rt = o->Add<UiRect>();
    rt->anchorMin = rt->anchorMax = {1, 0};  // top-right
    rt->offset = {-60, 40};
    rt->size = {100, 50};
    Rect r = rt->CanvasRect();
    // The anchor lies at the right edge, 1920; the offset places the centre 60 left of it, and
    // half the width leads to the left edge at 1810.
    EXPECT_FLOAT_EQ(r.x, 1920 - 60 - 50);
    EXPECT_FLOAT_EQ(r.y, 40 - 25);
    EXPECT_FLOAT_EQ(r.width, 100);
}
