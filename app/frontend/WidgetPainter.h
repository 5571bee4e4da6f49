#pragma once
// Paints the laid-out widgets: images as their sprite's shape and colour, labels, input
// fields, sliders and fill bars. Reads widget state only.
#include <string>
#include <string_view>

#include "app/frontend/UiLayout.h"
#include "app/frontend/render/ScreenPainter.h"
#include "app/frontend/text/GlyphLayout.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace frontend {

// What the pointer and keyboard are doing to the widgets, so the painter can show it.
struct UiFeedback {
    const engine::Node* pressed = nullptr;        // under a held pointer
    const engine::InputField* editing = nullptr;  // has the keyboard
    std::string editText;                         // its text while being typed
    bool caretOn = true;
};

void PaintWidgets(ScreenPainter& painter, const UiLayout& layout, const UiFeedback& feedback = {});

// The smallest a label the player reads is drawn, in dp (a CSS pixel on the page).
inline constexpr float kSmallestLabelDp = 12;

// How a laid-out label is drawn: its size on the canvas, never under the smallest readable
// size at the screen's density, fitted into its box less the padding.
LabelFit WidgetLabelFit(const engine::Text& label, const UiNode& node, const UiLayout& layout,
                        engine::TextMetrics& glyphs);

// Draws a label inside `rect` with its alignment, centred vertically; for painters of other
// screen layers too. With `richText`, its tags are markup and do not show.
void PaintLabel(ScreenPainter& painter, std::string_view label, const engine::Rect& rect,
                int pixelSize, engine::Color color, int align, bool wrap, float alpha = 1,
                bool richText = false);

}  // namespace frontend
