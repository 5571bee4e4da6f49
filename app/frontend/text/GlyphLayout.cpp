#include "app/frontend/text/GlyphLayout.h"

#include <algorithm>
#include <cmath>

namespace frontend {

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
    char32_t cp = extra == 0 ? c : c & (0x3fu >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char n = byte(at + i);
        if ((n & 0xc0) != 0x80) return bad();
        cp = cp << 6 | (n & 0x3fu);
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return bad();
    at += 1 + static_cast<std::size_t>(extra);
    return cp;
}

std::size_t RichTextTagLength(std::string_view text, std::size_t at) {
    static constexpr std::string_view kTags[] = {"b", "i", "color", "size", "u", "s"};
    if (at >= text.size() || text[at] != '<') return 0;
    std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::string_view inner = text.substr(at + 1, close - at - 1);
    if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
    std::string_view name = inner.substr(0, inner.find('='));
    for (std::string_view tag : kTags)
        if (name == tag) return close - at + 1;
    return 0;
}

namespace {

struct Line {
    std::size_t begin = 0, end = 0;  // the bytes that show
    std::size_t next = 0;            // where the next line starts
    float width = 0;
};

// Past any tags at `at`, where the next glyph's bytes begin.
std::size_t SkipTags(std::string_view text, std::size_t at, bool rich) {
    while (rich)
        if (std::size_t tag = RichTextTagLength(text, at))
            at += tag;
        else
            break;
    return at;
}

void Run(std::string_view text, const Line& line, const LabelStyle& style,
         GlyphMetricsSource& glyphs, GlyphSink& sink, float x, int baseline) {
    char32_t prev = 0;
    for (std::size_t at = line.begin;;) {
        at = SkipTags(text, at, style.richText);
        if (at >= line.end) break;
        char32_t cp = NextCodePoint(text, at);
        if (prev) x += glyphs.Kerning(prev, cp, style.pixelSize);
        sink.Place(cp, x, baseline);
        x += glyphs.Advance(cp, style.pixelSize);
        prev = cp;
    }
}

// The line starting at `start`: up to the newline, or to where it would overflow the wrap width:
// the last space before that, or the glyph that overflows when the line has no space.
Line NextLine(std::string_view text, std::size_t start, const LabelStyle& style,
              GlyphMetricsSource& glyphs) {
    std::size_t lastSpace = std::string_view::npos;
    float widthAtSpace = 0, x = 0;
    char32_t prev = 0;
    bool inked = false;  // a line breaks only after its first glyph that is not a space
    for (std::size_t at = start;;) {
        at = SkipTags(text, at, style.richText);
        if (at >= text.size()) break;
        std::size_t here = at;
        char32_t cp = NextCodePoint(text, at);
        if (cp == '\n') return {start, here, at, x};
        float kern = prev ? glyphs.Kerning(prev, cp, style.pixelSize) : 0;
        float right = x + kern + glyphs.Advance(cp, style.pixelSize);
        if (cp == ' ') {
            if (inked && prev != ' ') {
                lastSpace = here;
                widthAtSpace = x;
            }
        } else if (style.wrapWidth > 0 && right > static_cast<float>(style.wrapWidth) && inked) {
            if (lastSpace == std::string_view::npos) return {start, here, here, x};
            std::size_t next = lastSpace;
            while (next < text.size() && text[next] == ' ') ++next;
            return {start, lastSpace, next, widthAtSpace};
        }
        x = right;
        prev = cp;
        inked = inked || cp != ' ';
    }
    return {start, text.size(), text.size(), x};
}

}  // namespace

engine::Vector2 LayOutGlyphs(std::string_view text, const LabelStyle& style,
                             GlyphMetricsSource& glyphs, GlyphSink* sink) {
    if (text.empty() || style.pixelSize <= 0) return {0, 0};
    FontMetrics m = glyphs.Metrics(style.pixelSize);
    float widest = 0;
    int lines = 1;
    for (Line l = NextLine(text, 0, style, glyphs);; l = NextLine(text, l.next, style, glyphs)) {
        widest = std::max(widest, l.width);
        if (l.end == text.size()) break;
        ++lines;
    }
    float boxWidth = std::ceil(widest);
    if (sink) {
        Line l = NextLine(text, 0, style, glyphs);
        for (int i = 0; i < lines; ++i, l = NextLine(text, l.next, style, glyphs)) {
            float slack = boxWidth - l.width;
            float x = style.align == LineAlign::kCentre  ? std::round(slack / 2)
                      : style.align == LineAlign::kRight ? std::round(slack)
                                                         : 0;
            Run(text, l, style, glyphs, *sink, x, m.ascent + i * m.lineHeight);
        }
    }
    return {boxWidth, static_cast<float>(m.ascent + m.descent + (lines - 1) * m.lineHeight)};
}

}  // namespace frontend
