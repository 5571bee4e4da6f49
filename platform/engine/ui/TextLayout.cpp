/*
 * Measures text and splits it into lines. Lines cuts the text at newlines and passes each
 * paragraph to WrapParagraph, which decodes it with Glyphs, adds up GlyphAdvance and appends the
 * finished lines. PreferredHeight multiplies the number of those lines by LineHeight, so a height
 * always agrees with the breaks.
 */
#include "platform/engine/ui/TextLayout.h"

#include <array>
#include <limits>

#include "platform/engine/Node.h"
#include "platform/engine/ui/UiRect.h"
#include "platform/engine/ui/Widgets.h"

namespace engine {
namespace {

// Rounding in the width sums must not push a line that fits exactly onto the next one.
constexpr float kFitSlack = 1e-3f;

struct Glyph {
    std::size_t begin, size;
    char32_t code;
};

// Decodes UTF-8; a byte that starts no valid sequence counts as one glyph of its own.
std::vector<Glyph> Glyphs(std::string_view s) {
    std::vector<Glyph> out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = b < 0x80           ? 1
                        : (b >> 5) == 0x6  ? 2
                        : (b >> 4) == 0xE  ? 3
                        : (b >> 3) == 0x1E ? 4
                                           : 0;
        // The lead byte gives its low bits and each following byte adds six: 0xC3 0xA9 starts as 3
        // and becomes 0xE9.
        char32_t code = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        bool valid = n > 0 && i + n <= s.size();
        for (std::size_t k = 1; valid && k < n; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            valid = (c >> 6) == 0x2;
            code = (code << 6) | (c & 0x3F);
        }
        // Only one byte is skipped, so decoding picks up again at the very next byte; 0xFFFD then
        // measures a full font size in GlyphAdvance.
        if (!valid) {
            n = 1;
            code = 0xFFFD;
        }
        out.push_back({i, n, code});
        i += n;
    }
    return out;
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

// Greedy line filling of one paragraph (text without '\n').
void WrapParagraph(std::string_view para, int fontSize, float width,
                   std::vector<std::string>& lines) {
    std::vector<Glyph> g = Glyphs(para);
    // Byte offsets into para, not glyph indexes. lineEnd stops after the last glyph placed, so
    // spaces behind a word are drawn only if another word joins the line.
    std::size_t lineBegin = 0, lineEnd = 0;
    float lineWidth = 0;
    bool lineHasGlyph = false, lineHasWord = false;
    auto advance = [&](std::size_t k) { return TextLayout::GlyphAdvance(g[k].code, fontSize); };
    auto flush = [&](std::size_t nextBegin) {
        lines.emplace_back(para.substr(lineBegin, lineEnd - lineBegin));
        lineBegin = lineEnd = nextBegin;
        lineWidth = 0;
        lineHasGlyph = lineHasWord = false;
    };

    std::size_t i = 0;
    // Spaces that open a paragraph are drawn; those at a wrap point are dropped.
    for (; i < g.size() && IsSpace(g[i].code); ++i) {
        lineWidth += advance(i);
        lineEnd = g[i].begin + g[i].size;
        lineHasGlyph = true;
    }
    float gap = 0;
    while (i < g.size()) {
        std::size_t from = i;
        float wordWidth = 0;
        for (; i < g.size() && !IsSpace(g[i].code); ++i) wordWidth += advance(i);
        // The gap counts only when the word joins the line. At font size 10, "ab cd" needs 11 + 3
        // + 11 = 25 units: width 25 keeps one line, width 24 gives "ab" and "cd". Opening spaces
        // don't set lineHasWord, so a first word that doesn't fit after them is broken instead of
        // moved.
        if (lineHasWord && lineWidth + gap + wordWidth > width + kFitSlack)
            flush(g[from].begin);
        else if (lineHasWord)
            lineWidth += gap;
        if (lineWidth + wordWidth <= width + kFitSlack) {
            lineWidth += wordWidth;
            lineEnd = g[i - 1].begin + g[i - 1].size;
        } else {
            // Too wide for a line of its own: break it between glyphs, at least one a line.
            for (std::size_t k = from; k < i; ++k) {
                // lineHasGlyph keeps a width below one glyph from producing empty lines. At font
                // size 10 and width 12, "abcde" becomes "ab", "cd" and "e".
                if (lineHasGlyph && lineWidth + advance(k) > width + kFitSlack) flush(g[k].begin);
                lineWidth += advance(k);
                lineEnd = g[k].begin + g[k].size;
                lineHasGlyph = true;
            }
        }
        lineHasGlyph = lineHasWord = true;
        gap = 0;
        for (; i < g.size() && IsSpace(g[i].code); ++i) gap += advance(i);
    }
    // Runs for an empty paragraph too, so a text ending in '\n' gets an empty last line. Spaces
    // still waiting in gap are dropped.
    flush(0);
}

// Length of the rich-text tag that starts `s`, or 0 when `s` starts with no tag we draw as
// markup (any other '<' is shown as written).
std::size_t RichTextTagLength(std::string_view s) {
    static constexpr std::array<std::string_view, 4> kTags = {"b", "i", "size", "color"};
    if (s.empty() || s[0] != '<') return 0;
    std::size_t close = s.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view inner = s.substr(1, close - 1);
    if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
    // The name ends at '=' if there is one: "<size=20>" gives "size" and length 9, "</b>" gives
    // "b" and length 4.
    std::string_view name = inner.substr(0, inner.find('='));
    for (std::string_view tag : kTags)
        if (name == tag) return close + 1;
    return 0;
}

}  // namespace

float TextLayout::GlyphAdvance(char32_t c, int fontSize) {
    // Fractions of the font size, by the shape of the glyph.
    static constexpr std::string_view kNarrow = " il.,:;'!|`Ijtfr()[]";
    static constexpr std::string_view kWide = "mwMW@";
    float em = 0.55f;
    if (c < 0x80) {
        auto ch = static_cast<char>(c);
        // The narrow and wide sets are tested before the capitals, so 'I' gets 0.3 and 'M' 0.85
        // instead of 0.65.
        if (kNarrow.find(ch) != std::string_view::npos)
            em = 0.3f;
        else if (kWide.find(ch) != std::string_view::npos)
            em = 0.85f;
        else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))
            em = 0.65f;
    } else if (c >= 0x2E80) {
        em = 1.0f;  // CJK and other full-width scripts
    } else {
        em = 0.6f;
    }
    return em * static_cast<float>(fontSize);
}

float TextLayout::LineHeight(int fontSize) {
    return 1.2f * static_cast<float>(fontSize);
}

float TextLayout::LineWidth(std::string_view line, int fontSize) {
    float w = 0;
    for (const Glyph& g : Glyphs(line)) w += GlyphAdvance(g.code, fontSize);
    return w;
}

std::vector<std::string> TextLayout::Lines(std::string_view text, int fontSize, float width,
                                           bool wordWrap) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    // No width test in WrapParagraph can then force a break, so only '\n' splits the text.
    if (!wordWrap) width = std::numeric_limits<float>::infinity();
    for (std::size_t start = 0;;) {
        std::size_t newline = text.find('\n', start);
        WrapParagraph(
            text.substr(start, newline == std::string_view::npos ? newline : newline - start),
            fontSize, width, lines);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

float TextLayout::PreferredHeight(std::string_view text, int fontSize, float width, bool wordWrap) {
    // Empty text has no lines and so height 0; three lines at font size 36 take 3 * 43.2 = 129.6.
    return static_cast<float>(Lines(text, fontSize, width, wordWrap).size()) * LineHeight(fontSize);
}

float TextLayout::PreferredHeight(const Text& label) {
    // Stays infinite for a label without a node or UiRect, which is then broken only at '\n'.
    float width = std::numeric_limits<float>::infinity();
    if (const Node* o = label.node())
        if (const auto* rect = o->Get<UiRect>()) width = rect->CanvasRect().width;
    std::string plain = label.richText ? StripRichText(label.text) : label.text;
    return PreferredHeight(plain, label.fontSize, width, label.wordWrap);
}

std::string TextLayout::StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t tag = RichTextTagLength(text.substr(i));
        if (tag > 0) {
            i += tag;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace engine
