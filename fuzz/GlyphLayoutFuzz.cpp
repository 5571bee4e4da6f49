// A label's text as typed or loaded: any bytes lay out without reading past them; the glyphs
// placed are the text's own characters (its valid form, tags taken out), each on one of the
// lines the text layout breaks it into, and each that shows inside its box (a line's trailing
// spaces take no room, so they may run past it); and measuring gives the box drawing gives.
#include <algorithm>
#include <vector>

#include "app/frontend/text/GlyphLayout.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Utf8.h"
#include "platform/engine/ui/TextLayout.h"

namespace {

class FixedMetrics : public engine::TextMetrics {
  public:
    engine::LineMetrics Line(int) override { return {8, 2, 12}; }
    float Advance(char32_t c, int) override { return static_cast<float>(c % 7) + 0.5f; }
    // Less than any advance, as in a font: the pen never goes back.
    float Kerning(char32_t l, char32_t r, int) override { return (l + r) % 5 == 0 ? -0.25f : 0; }
};

struct Placed {
    char32_t c;
    float x;
    int baseline;
};

class Sink : public frontend::GlyphSink {
  public:
    void Place(char32_t c, float x, int baseline) override { placed.push_back({c, x, baseline}); }
    std::vector<Placed> placed;
};

bool Shows(char32_t c) {
    return c != ' ' && c != '\t' && c != '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    frontend::LabelStyle style{16, data[0] % 4 == 0 ? 0.0f : static_cast<float>(data[0]),
                               frontend::LineAlign(data[1] % 3), (data[1] & 4) != 0};
    // Only the label's own bytes, on the heap, so reading past them is caught.
    std::vector<char> bytes(data + 2, data + size);
    std::string_view text(bytes.data(), bytes.size());
    FixedMetrics metrics;
    Sink sink;
    engine::Vector2 box = frontend::LayOutGlyphs(text, style, metrics, &sink);
    engine::Vector2 measured = frontend::LayOutGlyphs(text, style, metrics, nullptr);
    if (box.x != measured.x || box.y != measured.y) __builtin_trap();

    engine::LineBreaking breaking{16, style.wrapWidth > 0 ? style.wrapWidth : engine::kNoWrap,
                                  style.richText};
    int lines = engine::TextLayout::LineCount(text, breaking, metrics);
    if (box.y != engine::TextLayout::Height(lines, 16, metrics)) __builtin_trap();
    int last = 0;
    for (const Placed& p : sink.placed) {
        if (p.baseline < last || (p.baseline - 8) % 12 != 0 || (p.baseline - 8) / 12 >= lines)
            __builtin_trap();
        if (Shows(p.c) && (p.x < -static_cast<float>(text.size()) || p.x > box.x + 1))
            __builtin_trap();
        last = p.baseline;
    }

    // What shows is the text's characters, as strictly decoded, in order.
    std::string valid = engine::ValidUtf8(text);
    if (style.richText) valid = engine::TextLayout::StripRichText(valid);
    std::u32string expected, shown;
    for (std::size_t at = 0; at < valid.size();)
        if (char32_t c = engine::NextCodePoint(valid, at); Shows(c)) expected += c;
    for (const Placed& p : sink.placed)
        if (Shows(p.c)) shown += p.c;
    if (shown != expected) __builtin_trap();
    return 0;
}
