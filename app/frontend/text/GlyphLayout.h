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

}  // namespace frontend
