/*
 * Stands in for a font by sizing one solid block per character from the pixel size alone, empty
 * for space and newline.
 */
#include "app/frontend/text/TextRasterizer.h"

#include <algorithm>

namespace frontend {

FontMetrics BlockTextRasterizer::Metrics(int pixelSize) {
    int px = std::max(1, pixelSize);
    return {px - px / 5, px / 5, px};
}

const GlyphMask& BlockTextRasterizer::Glyph(char32_t codePoint, int pixelSize) {
    int px = std::max(1, pixelSize);
    // At 20 pixels: advance 12, block 10 wide and 13 high, its top 11 above the baseline.
    int advance = std::max(1, px * 6 / 10);
    glyph_.advance = static_cast<float>(advance);
    bool blank = codePoint == ' ' || codePoint == '\n';
    glyph_.left = advance / 8;
    glyph_.width = blank ? 0 : std::max(1, advance - 2 * (advance / 8));
    glyph_.top = Metrics(px).ascent - px / 4;
    glyph_.height = blank ? 0 : std::max(1, px * 9 / 10 - px / 4);
    glyph_.coverage.assign(static_cast<std::size_t>(glyph_.width) * glyph_.height, 255);
    return glyph_;
}

}  // namespace frontend
