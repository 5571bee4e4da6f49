#pragma once
// User-interface widgets as state. Front ends draw them and feed clicks, text and drags;
// tests do the same through the same calls.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace engine {

class Image : public Component {
  public:
    std::string sprite;  // a name; front ends draw a shape and colour for it
    Color color = Color::White();
    bool filled = false;  // drawn up to fillAmount
    float fillAmount = 1;
    bool takesPointer = true;
    // A picture is drawn turned clockwise about its centre by this much (a steering wheel).
    float turnDegrees = 0;
    void SetFillAmount(float v) { fillAmount = math::Clamp01(v); }
};

enum class TextAlign { Left, Center, Right };
// Whether lines that reach below the label's rectangle are drawn or cut off.
enum class TextOverflow { Overflow, Truncate };

class Text : public Component {
  public:
    std::string text;
    int fontSize = 36;
    Color color = Color::Black();
    TextAlign alignment = TextAlign::Center;
    bool richText = false;
    bool wordWrap = true;
    TextOverflow verticalOverflow = TextOverflow::Overflow;
};

class Button : public Component {
  public:
    bool interactable = true;
    Event<> clicked;
    // Presses the button as a player would: only when it is active, enabled and
    // interactable, and no group above it blocks interaction. Returns whether it fired.
    bool Click();
    // Whether a press now would fire.
    bool IsPressable() const;
};

class InputField : public Component {
  public:
    std::string text;
    std::string placeholder;
    int characterLimit = 0;  // in characters; 0: no limit
    bool interactable = true;
    Event<const std::string&> changed;
    Event<const std::string&> editEnded;
    // Typing as a player would: each change notifies, then editing ends.
    void Type(const std::string& newText);
    void SetTextWithoutNotify(const std::string& t) { text = t; }
};

class Slider : public Component {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Event<float> changed;
    float value() const { return value_; }
    // Clamps (and rounds when wholeNumbers), then notifies when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value_ = Normalize(v); }
    float normalizedValue() const {
        return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
    }

  private:
    float Normalize(float v) const;
    float value_ = 0;
};

}  // namespace engine
