#pragma once
// Places a label's glyphs on the lines the engine's text layout breaks it into, each line
// aligned in the label's box. It keeps nothing and allocates nothing, so the painter lays every
// label out again each frame.
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/ui/TextMetrics.h"

namespace frontend {

// Where the layout puts each glyph that shows.
class GlyphSink {
  public:
    virtual ~GlyphSink() = default;
    // The glyph's pen position on its line's baseline, in pixels from the box's top-left.
    virtual void Place(char32_t codePoint, float penX, int baseline) = 0;
};

enum class LineAlign { kLeft = 0, kCentre = 1, kRight = 2 };

struct LabelStyle {
    int pixelSize = 0;
    float wrapWidth = 0;  // lines wrap past it when it is > 0
    LineAlign align = LineAlign::kLeft;
    bool richText = false;  // its tags are markup and do not show
};

// Lays `text` out and returns its box: as wide as its widest line, and tall enough for every
// line's ascent and descent. With a `sink`, each glyph is handed to it.
engine::Vector2 LayOutGlyphs(std::string_view text, const LabelStyle& style,
                             engine::TextMetrics& glyphs, GlyphSink* sink);

struct LabelFit {
    LabelStyle style;      // the size and wrap the label is drawn at
    engine::Vector2 size;  // its laid-out box at that style
    float padding = 0;     // kept clear at each side of the box (TextLayout::LabelPadding)
};

// Fits a label into `box` less its padding at each size: at its own size on one line where it fits
// there; else smaller, down to four fifths of it; then on more lines (where it may wrap) from its
// own size down to `floorPixels`; then on one line down to the floor. What fits nowhere is drawn at
// the floor, wrapped where it may wrap. A label is never drawn under the floor.
LabelFit FitLabel(std::string_view text, LabelStyle wanted, engine::Vector2 box, bool wrap,
                  int floorPixels, engine::TextMetrics& glyphs);

}  // namespace frontend
