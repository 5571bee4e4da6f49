#include "platform/engine/ui/Widgets.h"

#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Utf8.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

bool Button::IsPressable() const {
    if (!interactable || !isLive()) return false;
    // Starts at the button's own node, so a ControlGroup beside the button blocks it too; a group
    // that isn't live is ignored.
    for (Node* o = node(); o; o = o->parent())
        if (ControlGroup* g = o->Get<ControlGroup>(); g && g->isLive() && !g->interactable)
            return false;
    return true;
}

bool Button::Click() {
    if (!IsPressable()) return false;
    clicked.Invoke();
    return true;
}

void InputField::Type(const std::string& newText) {
    if (!interactable || !isLive()) return;
    // One line of text: a control character typed or pasted (a NUL, a line break) is dropped.
    // The limit counts characters, so a cut never leaves half of one behind.
    std::string t = PrintableUtf8(newText);
    if (characterLimit > 0) t = FirstCharacters(t, static_cast<std::size_t>(characterLimit));
    if (t != text) {
        text = t;
        changed.Invoke(text);
    }
    editEnded.Invoke(text);
}

float Slider::Normalize(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    float n = Normalize(v);
    if (n == value_) return;
    value_ = n;
    changed.Invoke(value_);
}

}  // namespace engine
