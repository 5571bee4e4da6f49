#include "content/kit/UiKit.h"

namespace content {

using namespace engine;

namespace {
RectTransform* Layout(GameObject* o, Box box) {
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = box.anchor;
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {box.x, box.y};
    rt->sizeDelta = {box.w, box.h};
    return rt;
}
}  // namespace

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* o = GameObject::Create(name);
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

GameObject* MakePanel(GameObject* parent, const std::string& name, const std::string& sprite,
                      Color color) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<RectTransform>()->Stretch();
    if (!sprite.empty() || color.a > 0) {
        auto* img = o->AddComponent<Image>();
        img->sprite = sprite;
        img->color = color;
    }
    return o;
}

GameObject* MakeRect(GameObject* parent, const std::string& name, Box box) {
    GameObject* o = GameObject::Create(name, parent);
    Layout(o, box);
    return o;
}

Image* MakeImage(GameObject* parent, const std::string& name, Box box, const std::string& sprite,
                 Color color) {
    GameObject* o = MakeRect(parent, name, box);
    auto* img = o->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

Text* MakeText(GameObject* parent, const std::string& name, Box box, const std::string& text,
               int fontSize, Color color) {
    GameObject* o = MakeRect(parent, name, box);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

Button* MakeButton(GameObject* parent, const std::string& name, Box box, const std::string& label,
                   std::function<void()> onClick, const std::string& sprite, Color color) {
    GameObject* o = MakeRect(parent, name, box);
    auto* img = o->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    auto* b = o->AddComponent<Button>();
    if (onClick) b->onClick.AddListener(std::move(onClick));
    if (!label.empty()) {
        auto* t = MakeText(o, "Text", {0, 0, box.w, box.h}, label, 40);
        t->gameObject()->GetComponent<RectTransform>()->Stretch();
    }
    return b;
}

InputField* MakeInputField(GameObject* parent, const std::string& name, Box box,
                           const std::string& placeholder) {
    GameObject* o = MakeRect(parent, name, box);
    auto* img = o->AddComponent<Image>();
    img->sprite = "input";
    auto* f = o->AddComponent<InputField>();
    f->placeholder = placeholder;
    return f;
}

Slider* MakeSlider(GameObject* parent, const std::string& name, Box box, float min, float max,
                   bool wholeNumbers) {
    GameObject* o = MakeRect(parent, name, box);
    auto* s = o->AddComponent<Slider>();
    s->minValue = min;
    s->maxValue = max;
    s->wholeNumbers = wholeNumbers;
    s->SetValueWithoutNotify(min);
    return s;
}

Image* MakeFillBar(GameObject* parent, const std::string& name, Box box, Color color) {
    auto* back = MakeImage(parent, name + "Back", box, "bar_back", {0.15f, 0.15f, 0.15f, 1});
    auto* fill = MakeImage(back->gameObject(), name, {0, 0, box.w, box.h}, "bar_fill", color);
    fill->gameObject()->GetComponent<RectTransform>()->Stretch();
    fill->filled = true;
    fill->fillAmount = 0;
    return fill;
}

}  // namespace content
