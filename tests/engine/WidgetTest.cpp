// Widget state as players and front ends drive it.
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

TEST_F(EngineTest, ButtonFiresOnlyWhenAPlayerCouldPressIt) {
    GameObject* canvas = GameObject::Create("Canvas");
    auto* group = canvas->AddComponent<CanvasGroup>();
    GameObject* o = GameObject::Create("Button", canvas);
    auto* b = o->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { clicks++; });
    EXPECT_TRUE(b->Click());
    b->interactable = false;
    EXPECT_FALSE(b->Click());
    b->interactable = true;
    group->interactable = false;
    EXPECT_FALSE(b->Click());
    group->interactable = true;
    o->SetActive(false);
    EXPECT_FALSE(b->Click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EngineTest, SliderClampsRoundsAndNotifiesOnChangeOnly) {
    auto* s = GameObject::Create("Age")->AddComponent<Slider>();
    s->minValue = 5;
    s->maxValue = 80;
    s->wholeNumbers = true;
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(17.6f);
    s->SetValue(18.2f);  // rounds to the same 18: no notice
    s->SetValue(200);
    EXPECT_EQ(seen, (std::vector<float>{18, 80}));
}

TEST_F(EngineTest, InputFieldTypingRespectsItsLimit) {
    auto* f = GameObject::Create("Name")->AddComponent<InputField>();
    f->characterLimit = 5;
    std::string ended;
    f->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    f->Type("Trucker Joe");
    EXPECT_EQ(f->text, "Truck");
    EXPECT_EQ(ended, "Truck");
}

TEST_F(EngineTest, RectLayoutFromAnchors) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* o = GameObject::Create("Corner", canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 0};  // top-right
    rt->anchoredPosition = {-60, 40};
    rt->sizeDelta = {100, 50};
    Rect r = rt->CanvasRect();
    EXPECT_FLOAT_EQ(r.x, 1920 - 60 - 50);
    EXPECT_FLOAT_EQ(r.y, 40 - 25);
    EXPECT_FLOAT_EQ(r.width, 100);
}
