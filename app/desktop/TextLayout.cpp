/*
 * Breaks UTF-8 text into lines, measures them and, when given a sink, places the glyphs.
 * LayOutText goes through the lines once to find the widest and count them, then a second time to
 * align each within that width. Both passes get their breaks from NextLine, so they agree as long
 * as the glyph source gives the same metrics each time.
 */
#include "app/desktop/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace desktop {

// `at` must be inside the text, and it moves on by at least one byte, so loops over it end.
// Malformed input gives U+FFFD and skips a single byte: a cut-off E2 82 yields two of them.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char c = byte(at);
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xe  ? 2
                : (c >> 3) == 0x1e ? 3
                                   : -1;
    auto bad = [&] {
        ++at;
        return char32_t{0xfffd};
    };
    if (extra < 0 || at + extra >= text.size()) return bad();
    // The mask keeps the lead byte's payload: 0x1f, 0x0f or 0x07 for one, two or three further
    // bytes. E2 82 AC thus becomes 0x20AC.
    char32_t cp = extra == 0 ? c : c & (0x3fu >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char n = byte(at + i);
        if ((n & 0xc0) != 0x80) return bad();
        cp = cp << 6 | (n & 0x3fu);
    }
    // Refuses values written with more bytes than they need (C0 80 for 0), surrogates and anything
    // above the Unicode range.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return bad();
    at += 1 + static_cast<std::size_t>(extra);
    return cp;
}

namespace {

struct Line {
    std::size_t begin = 0, end = 0;  // the bytes that show
    std::size_t next = 0;            // where the next line starts
    float width = 0;
};

float Run(std::string_view text, std::size_t begin, std::size_t end, int px,
          GlyphMetricsSource& glyphs, GlyphSink* sink, float x, int baseline) {
    char32_t prev = 0;
    for (std::size_t at = begin; at < end;) {
        // Kerning moves the pen before the glyph is placed, the advance after it. A null sink only
        // measures.
        char32_t cp = NextCodePoint(text, at);
        if (prev) x += glyphs.Kerning(prev, cp, px);
        if (sink) sink->Place(cp, x, baseline);
        x += glyphs.Advance(cp, px);
        prev = cp;
    }
    return x;
}

// The line starting at `start`: up to the newline, or the last space before it overflows.
Line NextLine(std::string_view text, std::size_t start, int px, int wrapWidth,
              GlyphMetricsSource& glyphs) {
    Line line{start, start, text.size(), 0};
    std::size_t lastSpace = std::string_view::npos;
    float widthAtSpace = 0, x = 0;
    char32_t prev = 0;
    for (std::size_t at = start; at < text.size();) {
        std::size_t here = at;
        char32_t cp = NextCodePoint(text, at);
        if (cp == '\n') {
            line.end = here;
            line.next = at;
            line.width = x;
            return line;
        }
        float kern = prev ? glyphs.Kerning(prev, cp, px) : 0;
        float after = x + kern + glyphs.Advance(cp, px);
        if (cp == ' ') {
            // Only the first space of a run is remembered, so the width of a wrapped line leaves
            // out the spaces at its end.
            if (prev != ' ' && prev != 0) {  // a line never breaks before its first word
                lastSpace = here;
                widthAtSpace = x;
            }
        } else if (wrapWidth > 0 && after > static_cast<float>(wrapWidth) &&
                   lastSpace != std::string_view::npos) {
            // With 10-pixel glyphs and a wrap width of 35, "ab cd" overflows at "c": the line ends
            // after "ab" with width 20 and the next starts at "c". A first word that is too long
            // has no space to go back to and runs past the width.
            line.end = lastSpace;
            line.width = widthAtSpace;
            std::size_t next = lastSpace;
            while (next < text.size() && text[next] == ' ') ++next;
            line.next = next;
            return line;
        }
        x = after;
        prev = cp;
    }
    line.end = text.size();
    line.width = x;
    return line;
}

}  // namespace

engine::Vector2 LayOutText(std::string_view text, int pixelSize, int wrapWidth, LineAlign align,
                           GlyphMetricsSource& glyphs, GlyphSink* sink) {
    if (text.empty() || pixelSize <= 0) return {0, 0};
    FontMetrics m = glyphs.Metrics(pixelSize);
    float widest = 0;
    int lines = 0;
    for (std::size_t at = 0;; ++lines) {
        Line l = NextLine(text, at, pixelSize, wrapWidth, glyphs);
        widest = std::max(widest, l.width);
        // Both tests are needed: after "a\n" the next start is the end of the text, but the line
        // ended before the newline, so an empty second line still counts.
        if (l.next >= text.size() && l.end == text.size()) {
            ++lines;
            break;
        }
        at = l.next;
    }
    float boxWidth = std::ceil(widest);
    if (sink) {
        std::size_t at = 0;
        for (int i = 0; i < lines; ++i) {
            Line l = NextLine(text, at, pixelSize, wrapWidth, glyphs);
            float slack = boxWidth - l.width;
            // Rounded so that lines start on whole pixels: a slack of 31 puts a centred line at
            // 16.
            float x = align == LineAlign::kCentre  ? std::round(slack / 2)
                      : align == LineAlign::kRight ? std::round(slack)
                                                   : 0;
            Run(text, l.begin, l.end, pixelSize, glyphs, sink, x, m.ascent + i * m.lineHeight);
            at = l.next;
        }
    }
    return {boxWidth, static_cast<float>(m.ascent + m.descent + (lines - 1) * m.lineHeight)};
}

}  // namespace desktop
