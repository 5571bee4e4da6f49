/*
 * Cuts UTF-8 text into lines against a font's metrics and turns line counts into heights. One
 * scanner, NextLine, decides every break: a caller feeds each line's `next` back in as the new
 * start and stops at the line whose end is the text's size. Nothing is kept between calls; the
 * font arrives as a metrics object, from the caller, from the current loan or as the fixed table.
 * The scanner and StripRichText share one tag test, so they agree on what is markup.
 */
#include "platform/engine/ui/TextLayout.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/engine/Utf8.h"
#include "platform/engine/ui/UiRect.h"
#include "platform/engine/ui/Widgets.h"

namespace engine {
namespace {

// Rounding in the width sums must not push a line that fits exactly onto the next one.
constexpr float kFitSlack = 1e-3f;

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

// Past any tags at `at`, where the next glyph's bytes begin.
std::size_t SkipTags(std::string_view text, std::size_t at, bool richText) {
    // Loops because tags can touch: in "<b><i>x" it goes from 0 to 6, where the x begins.
    while (richText)
        if (std::size_t tag = TextLayout::RichTextTagLength(text, at))
            at += tag;
        else
            break;
    return at;
}

}  // namespace

TextLine TextLayout::NextLine(std::string_view text, std::size_t start,
                              const LineBreaking& breaking, TextMetrics& metrics) {
    // The first space of the latest run after a word, and the line's width before it; a break
    // there drops the whole run.
    std::size_t lastSpace = std::string_view::npos;
    float widthAtSpace = 0, x = 0;
    float inkedWidth = 0;  // to the last glyph that is not a space: trailing spaces take no room
    char32_t prev = 0;
    bool inked = false;
    for (std::size_t at = start;;) {
        at = SkipTags(text, at, breaking.richText);
        if (at >= text.size()) break;
        std::size_t here = at;
        char32_t c = NextCodePoint(text, at);
        // The newline belongs to neither line. After a final newline one more empty line follows,
        // so "a\n" makes two.
        if (c == '\n') return {start, here, at, inked ? inkedWidth : x};
        // `prev` is 0 at the line's start, so no kerning reaches across a break.
        float kern = prev ? metrics.Kerning(prev, c, breaking.size) : 0;
        float right = x + kern + metrics.Advance(c, breaking.size);
        if (IsSpace(c)) {
            if (inked && !IsSpace(prev)) {
                lastSpace = here;
                widthAtSpace = x;
            }
        } else if (inked && right > breaking.width + kFitSlack) {
            // With no space to go back to, this glyph starts the next line. Something inked was
            // already consumed, so each call moves forward and the callers' loops end.
            if (lastSpace == std::string_view::npos) return {start, here, here, x};
            std::size_t next = lastSpace;
            while (next < text.size() && (text[next] == ' ' || text[next] == '\t')) ++next;
            // At size 10 in the fixed table, "ab cd" with width 15 reaches 11 after b, 14 after
            // the space and 19.5 with c, so the line is bytes 0 to 2, 11 wide, and the next starts
            // at 3.
            return {start, lastSpace, next, widthAtSpace};
        }
        x = right;
        prev = c;
        inked = inked || !IsSpace(c);
        if (!IsSpace(c)) inkedWidth = x;
    }
    return {start, text.size(), text.size(), inked ? inkedWidth : x};
}

int TextLayout::LineCount(std::string_view text, const LineBreaking& breaking,
                          TextMetrics& metrics) {
    if (text.empty()) return 0;
    int lines = 1;
    // Only the last line can end at the text's size: a line broken earlier ends before a newline,
    // space or glyph that is still in the text.
    for (TextLine l = NextLine(text, 0, breaking, metrics); l.end != text.size();
         l = NextLine(text, l.next, breaking, metrics))
        ++lines;
    return lines;
}

float TextLayout::Height(int lines, int size, TextMetrics& metrics) {
    if (lines <= 0) return 0;
    LineMetrics m = metrics.Line(size);
    // Only the gaps between baselines use the line height. Three lines at size 10 in the fixed
    // table give 9.5 + 2.5 + 2 * 12 = 36.
    return m.ascent + m.descent + static_cast<float>(lines - 1) * m.lineHeight;
}

float TextLayout::LabelPadding(float width, int size) {
    // At size 36 a box 100 wide keeps 6 clear and one 200 wide keeps 10.8, the glyphs' share being
    // the smaller there.
    return std::max(0.0f, std::min(width * 0.06f, static_cast<float>(size) * 0.3f));
}

float TextLayout::LabelWrapWidth(std::string_view text, float width, bool wordWrap) {
    if (!wordWrap || text.find_first_of(" \t") == std::string_view::npos) return kNoWrap;
    // Padding can take more than a tiny box has; the floor keeps the width positive.
    return std::max(1.0f, width);
}

float TextLayout::PreferredHeight(const Text& label) {
    float width = kNoWrap;
    if (const Node* o = label.node())
        if (const auto* rect = o->Get<UiRect>()) width = rect->CanvasRect().width;
    // In the font's units, as a front end draws the label, then back in canvas units.
    MeasuringFont font = FontLoan::Current();
    // With scale 2, a 300 wide box and font size 36 become 600 and 72; padding is 21.6 a side,
    // which leaves 556.8 to wrap in. Without a UiRect the width stays infinite and nothing wraps.
    int size = ScaledFontSize(label.fontSize, font.scale);
    float room = width * font.scale - 2 * LabelPadding(width * font.scale, size);
    LineBreaking breaking{size, LabelWrapWidth(label.text, room, label.wordWrap), label.richText};
    int lines = LineCount(label.text, breaking, font.metrics);
    return Height(lines, breaking.size, font.metrics) / font.scale;
}

float TextLayout::LineHeight(int fontSize) {
    return FixedTextMetrics().Line(fontSize).lineHeight;
}

float TextLayout::LineWidth(std::string_view line, int fontSize) {
    FixedTextMetrics fixed;
    return NextLine(line, 0, {fontSize}, fixed).width;
}

std::vector<std::string> TextLayout::Lines(std::string_view text, int fontSize, float width,
                                           bool wordWrap) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    FixedTextMetrics fixed;
    // Unlike a label's, this width loses no padding, a lone long word is cut at it, and tags count
    // as visible text.
    LineBreaking breaking{fontSize, wordWrap ? width : kNoWrap};
    for (TextLine l = NextLine(text, 0, breaking, fixed);;
         l = NextLine(text, l.next, breaking, fixed)) {
        lines.emplace_back(text.substr(l.begin, l.end - l.begin));
        if (l.end == text.size()) break;
    }
    return lines;
}

float TextLayout::PreferredHeight(std::string_view text, int fontSize, float width, bool wordWrap) {
    FixedTextMetrics fixed;
    LineBreaking breaking{fontSize, wordWrap ? width : kNoWrap};
    return Height(LineCount(text, breaking, fixed), fontSize, fixed);
}

std::size_t TextLayout::RichTextTagLength(std::string_view text, std::size_t at) {
    static constexpr std::string_view kTags[] = {"b", "i", "u", "s", "size", "color"};
    if (at >= text.size() || text[at] != '<') return 0;
    std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::string_view inner = text.substr(at + 1, close - at - 1);
    if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
    // The name ends at '=', and the value after it is not checked: "<size=20>" gives "size" and 9
    // bytes, "</color>" gives "color" and 8.
    std::string_view name = inner.substr(0, inner.find('='));
    for (std::string_view tag : kTags)
        if (name == tag) return close - at + 1;
    return 0;
}

std::string TextLayout::StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Copying byte by byte keeps characters whole, since '<' never occurs inside a multi-byte
    // UTF-8 sequence.
    for (std::size_t i = 0; i < text.size();)
        if (std::size_t tag = RichTextTagLength(text, i))
            i += tag;
        else
            out += text[i++];
    return out;
}

}  // namespace engine
