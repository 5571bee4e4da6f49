/*
 * Breaks a label into lines twice with the same settings: first to find the widest line and the
 * number of lines, then, when there is a sink, to place each glyph, since alignment needs the
 * final width. Fitting runs only the measuring half at one size after another, and returns the
 * style it measured, so that laying the label out with that style gives the box that was tested.
 */
#include "app/frontend/text/GlyphLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/Utf8.h"
#include "platform/engine/ui/TextLayout.h"

namespace frontend {

using engine::TextLayout;
using engine::TextLine;

namespace {

void Run(std::string_view text, const TextLine& line, const engine::LineBreaking& breaking,
         engine::TextMetrics& glyphs, GlyphSink& sink, float x, int baseline) {
    char32_t prev = 0;
    for (std::size_t at = line.begin; at < line.end;) {
        // A tag is stepped over without touching prev, so letters on either side of it still kern
        // as neighbours.
        if (std::size_t tag = breaking.richText ? TextLayout::RichTextTagLength(text, at) : 0) {
            at += tag;
            continue;
        }
        char32_t c = engine::NextCodePoint(text, at);
        if (prev) x += glyphs.Kerning(prev, c, breaking.size);
        sink.Place(c, x, baseline);
        x += glyphs.Advance(c, breaking.size);
        prev = c;
    }
}

}  // namespace

engine::Vector2 LayOutGlyphs(std::string_view text, const LabelStyle& style,
                             engine::TextMetrics& glyphs, GlyphSink* sink) {
    if (text.empty() || style.pixelSize <= 0) return {0, 0};
    engine::LineBreaking breaking{
        style.pixelSize, style.wrapWidth > 0 ? style.wrapWidth : engine::kNoWrap, style.richText};
    float widest = 0;
    int lines = 1;
    for (TextLine l = TextLayout::NextLine(text, 0, breaking, glyphs);;
         l = TextLayout::NextLine(text, l.next, breaking, glyphs)) {
        widest = std::max(widest, l.width);
        if (l.end == text.size()) break;
        ++lines;
    }
    float boxWidth = std::ceil(widest);
    if (sink) {
        engine::LineMetrics m = glyphs.Line(style.pixelSize);
        TextLine l = TextLayout::NextLine(text, 0, breaking, glyphs);
        for (int i = 0; i < lines; ++i, l = TextLayout::NextLine(text, l.next, breaking, glyphs)) {
            float slack = boxWidth - l.width;
            float x = style.align == LineAlign::kCentre  ? std::round(slack / 2)
                      : style.align == LineAlign::kRight ? std::round(slack)
                                                         : 0;
            // Rounded from the whole product for each line, so rounding errors do not build up
            // down the label.
            int baseline =
                static_cast<int>(std::lround(m.ascent + static_cast<float>(i) * m.lineHeight));
            Run(text, l, breaking, glyphs, *sink, x, baseline);
        }
    }
    return {boxWidth, TextLayout::Height(lines, style.pixelSize, glyphs)};
}

LabelFit FitLabel(std::string_view text, LabelStyle wanted, engine::Vector2 box, bool wrap,
                  int floorPixels, engine::TextMetrics& glyphs) {
    int top = std::max(wanted.pixelSize, floorPixels);
    bool canWrap = TextLayout::LabelWrapWidth(text, box.x, wrap) != engine::kNoWrap;
    auto at = [&](int pixels, bool wrapped) {
        float pad = TextLayout::LabelPadding(box.x, pixels);
        LabelStyle style = wanted;
        style.pixelSize = pixels;
        // Held to at least 1 because LayOutGlyphs takes 0 or less as no wrapping at all, which a
        // box narrower than its padding would otherwise ask for.
        style.wrapWidth = wrapped ? std::max(1.0f, box.x - 2 * pad) : 0;
        return LabelFit{style, LayOutGlyphs(text, style, glyphs, nullptr), pad};
    };
    auto fits = [&](const LabelFit& f) {
        constexpr float kSlack = 1;  // the laid-out box is rounded up to whole pixels
        return f.size.x <= box.x - 2 * f.padding + kSlack && f.size.y <= box.y + kSlack;
    };
    // The largest size in [low, high] that fits: a bisection, each step narrowing the range.
    auto largest = [&](int low, int high, bool wrapped) -> std::optional<LabelFit> {
        low = std::max(low, floorPixels);
        if (low > high) return std::nullopt;
        if (LabelFit f = at(high, wrapped); fits(f)) return f;
        LabelFit best = at(low, wrapped);
        if (!fits(best)) return std::nullopt;
        while (low < high) {
            // Rounds up: with low 10 and high 11 it tries 11, where rounding down would try 10
            // again and never end. Throughout, best is the fit at low, and sizes above high are
            // ruled out, taking it that what fits at one size fits at smaller ones.
            int mid = low + (high - low + 1) / 2;
            LabelFit f = at(mid, wrapped);
            if (fits(f)) {
                low = mid;
                best = f;
            } else {
                high = mid - 1;
            }
        }
        return best;
    };
    if (LabelFit f = at(top, false); fits(f)) return f;
    // Four fifths rounded up: a top of 14 gives 60 / 5 = 12. For a top of 4 it gives 4 again, and
    // the range up to top - 1 is empty, which largest answers with nullopt.
    int shrunk = std::max(floorPixels, (top * 4 + 4) / 5);
    if (auto f = largest(shrunk, top - 1, false)) return *f;
    if (canWrap)
        if (auto f = largest(floorPixels, top, true)) return *f;
    if (auto f = largest(floorPixels, shrunk - 1, false)) return *f;
    return at(floorPixels, canWrap);
}

}  // namespace frontend
