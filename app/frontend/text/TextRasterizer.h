#pragma once
// Turns one glyph of a font into a coverage mask, with what laying out a line needs: its
// bearing and advance, the font's ascent, descent and line height, and the kerning between two
// glyphs. The desktop build renders DejaVu Sans through SDL_ttf (or stb_truetype); without a
// font file, BlockTextRasterizer stands in so labels still show where they are.
#include <cstdint>
#include <vector>

namespace frontend {

struct GlyphMask {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;  // width * height, row by row
    int left = 0;                   // from the pen to the mask's left column
    int top = 0;                    // from the baseline up to the mask's top row
    float advance = 0;              // how far the pen moves on, before kerning
};

struct FontMetrics {
    int ascent = 0, descent = 0;  // pixels above and below the baseline
    int lineHeight = 0;           // from one line's baseline to the next
};

class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    virtual FontMetrics Metrics(int pixelSize) = 0;
    // The glyph for `codePoint` at `pixelSize`, the font's replacement glyph where it has none.
    // The mask lives until the next call.
    virtual const GlyphMask& Glyph(char32_t codePoint, int pixelSize) = 0;
    // Pixels added to the pen between `left` and `right`; 0 where the font says nothing.
    virtual float Kerning(char32_t /*left*/, char32_t /*right*/, int /*pixelSize*/) { return 0; }
};

// One solid cell per character, at the font size's usual advance.
class BlockTextRasterizer : public TextRasterizer {
  public:
    FontMetrics Metrics(int pixelSize) override;
    const GlyphMask& Glyph(char32_t codePoint, int pixelSize) override;

  private:
    GlyphMask glyph_;
};

}  // namespace frontend
