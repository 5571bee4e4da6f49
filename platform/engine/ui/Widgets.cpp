#include "platform/engine/ui/Widgets.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

bool Button::IsPressable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (GameObject* o = gameObject(); o; o = o->parent())
        if (CanvasGroup* g = o->GetComponent<CanvasGroup>();
            g && g->isActiveAndEnabled() && !g->interactable)
            return false;
    return true;
}

bool Button::Click() {
    if (!IsPressable()) return false;
    onClick.Invoke();
    return true;
}

void InputField::Type(const std::string& newText) {
    if (!interactable || !isActiveAndEnabled()) return;
    std::string t = newText;
    if (characterLimit > 0 && static_cast<int>(t.size()) > characterLimit)
        t.resize(static_cast<std::size_t>(characterLimit));
    if (t != text) {
        text = t;
        onValueChanged.Invoke(text);
    }
    onEndEdit.Invoke(text);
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
    onValueChanged.Invoke(value_);
}

}  // namespace engine
