#pragma once
// Routes pointers (the mouse and each finger) and typed text: to the screen layers above the
// canvases first, then to the widgets under the pointer, then to the layers below them. A
// pointer that went down somewhere keeps going there until it is released.
#include <map>
#include <string>
#include <vector>

#include "app/frontend/ScreenLayer.h"
#include "app/frontend/UiLayout.h"
#include "app/frontend/WidgetPainter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Widgets.h"

namespace frontend {

class PointerRouter {
  public:
    static constexpr int kMouse = -1;  // the mouse's pointer id; touches count from 0

    void SetLayers(std::vector<ScreenLayer*> above, std::vector<ScreenLayer*> below);

    void PointerDown(int id, engine::Vector2 pos, const UiLayout& layout);
    void PointerMove(int id, engine::Vector2 pos, const UiLayout& layout);
    void PointerUp(int id, engine::Vector2 pos, const UiLayout& layout);
    // Releases every held pointer without a click, as when the window loses focus.
    void CancelAll(const UiLayout& layout);

    // Text editing of the input field that was clicked last.
    bool editing() const;
    void TypeText(const std::string& utf8);
    void Backspace();
    void CommitEdit();  // Enter, or a press elsewhere: the field takes the text
    void CancelEdit();  // Escape: the field keeps what it had

    // For the painter: the held button and the field being typed into.
    UiFeedback Feedback() const;

  private:
    struct Capture {
        ScreenLayer* layer = nullptr;
        engine::Ref<engine::Node> click, drag, up;
        int canvas = 0;
        engine::Vector2 last;
    };
    // Ends a pointer's capture; without `click`, what it held is let go but nothing is pressed,
    // so no pedal stays held.
    void Release(int id, engine::Vector2 pos, const UiLayout& layout, bool click);
    void DragSlider(engine::Slider& s, engine::Vector2 pos, const UiLayout& layout);

    std::vector<ScreenLayer*> above_, below_;
    std::map<int, Capture> captures_;
    engine::Ref<engine::InputField> editing_;
    std::string editText_;
};

}  // namespace frontend
