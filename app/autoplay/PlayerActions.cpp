/*
 * Builds the actions that stages are made of: pressing, typing, dragging and waiting. Each step
 * looks its node up afresh by path and returns false while it can't act, so it is simply tried
 * again next frame.
 */
#include "app/autoplay/PlayerActions.h"

#include <cmath>
#include <cstdio>

#include "app/autoplay/Screen.h"

namespace app::autoplay {

using namespace engine;

Action Press(const std::string& path) {
    // The path is captured by value because the action is run long after this call returns.
    return {"press " + path, [path](Bot&) {
                Button* button = Pressable(path);
                return button && button->Click();
            }};
}

Action Type(const std::string& path, const std::string& text) {
    return {"type \"" + text + "\" into " + path, [path, text](Bot&) {
                Node* o = Visible(path);
                auto* field = o ? o->Get<InputField>() : nullptr;
                if (!field || !field->interactable) return false;
                field->Type(text);
                // Done only when the field holds exactly this text; otherwise it is typed again.
                return field->text == text;
            }};
}

Action Drag(const std::string& path, float value) {
    return {"drag " + path + " to " + std::to_string(value), [path, value](Bot&) {
                Node* o = Visible(path);
                auto* slider = o ? o->Get<Slider>() : nullptr;
                if (!slider || !slider->interactable) return false;
                // A thumb moves by a few percent of the track a frame.
                float stride = (slider->maxValue - slider->minValue) * 0.05f;
                float gap = value - slider->value();
                // The last move lands exactly on the value. On a track of 0 to 100 a drag from 0
                // to 12 goes 5, 10, 12.
                if (std::fabs(gap) <= stride) {
                    slider->SetValue(value);
                    return true;
                }
                slider->SetValue(slider->value() + std::copysign(stride, gap));
                return false;
            }};
}

Action WaitFor(const std::string& what, std::function<bool(Bot&)> condition) {
    return {what, std::move(condition)};
}

Action WaitFor(const std::string& path) {
    return {"wait for " + path, [path](Bot&) { return Visible(path) != nullptr; }};
}

std::string CountText(int value) {
    char text[32];
    // At least two digits: 7 becomes 07$, 450 stays 450$.
    std::snprintf(text, sizeof text, "%02d$", value);
    return text;
}

Action WaitForCount(const std::string& path, std::function<std::optional<int>(Bot&)> value) {
    return {"wait for the coins at " + path + " to count up", [path, value](Bot& bot) {
                std::optional<int> want = value(bot);
                // The whole label must match, so figures passed while counting up don't end the
                // wait.
                return want && TextAt(path) == CountText(*want);
            }};
}

}  // namespace app::autoplay
