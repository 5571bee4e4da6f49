#pragma once
// Lays a label's glyphs out in lines: UTF-8 decoded, rich-text tags skipped, lines broken at
// newlines and between words at the wrap width, each line aligned in the label's box. It keeps
// nothing and allocates nothing, so the painter lays every label out again each frame.
#include <cstddef>
#include <string_view>

#include "app/frontend/text/TextRasterizer.h"
#include "platform/engine/Math.h"

namespace frontend {

// The code point at `at`, which moves past it. A malformed or cut-off sequence gives U+FFFD and
// moves one byte on, so decoding always ends and never reads past the text.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

// What the layout asks of the font; the glyph atlas answers from what it holds.
class GlyphMetricsSource {
  public:
    virtual ~GlyphMetricsSource() = default;
    virtual FontMetrics Metrics(int pixelSize) = 0;
    virtual float Advance(char32_t codePoint, int pixelSize) = 0;
    virtual float Kerning(char32_t left, char32_t right, int pixelSize) = 0;
};

// Where the layout puts each glyph that shows.
class GlyphSink {
  public:
    virtual ~GlyphSink() = default;
    // The glyph's pen position on its line's baseline, in pixels from the box's top-left.
    virtual void Place(char32_t codePoint, float penX, int baseline) = 0;
};

// How many bytes the rich-text tag at `at` takes (<b>, </b>, <color=#fff>, <size=40>, ...), or
// 0 where no tag starts: any other '<' is text.
std::size_t RichTextTagLength(std::string_view text, std::size_t at);

enum class LineAlign { kLeft = 0, kCentre = 1, kRight = 2 };

struct LabelStyle {
    int pixelSize = 0;
    int wrapWidth = 0;  // lines wrap when it is > 0
    LineAlign align = LineAlign::kLeft;
    bool richText = false;  // its tags are markup and do not show
};

// Lays `text` out and returns its box: as wide as its widest line, and tall enough for every
// line's ascent and descent. Lines break at newlines and, past the wrap width, at the last space
// that keeps a line within it; a word wider than the line alone is broken between its glyphs.
// The spaces a line breaks at do not show. With a `sink`, each glyph is handed to it.
engine::Vector2 LayOutGlyphs(std::string_view text, const LabelStyle& style,
                             GlyphMetricsSource& glyphs, GlyphSink* sink);

}  // namespace frontend
