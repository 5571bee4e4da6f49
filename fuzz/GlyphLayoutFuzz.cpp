// A label's text as typed or loaded: any bytes lay out without reading past them, every glyph
// is a real code point on one of the label's lines and inside its box, and measuring gives the
// box drawing gives.
#include <algorithm>
#include <vector>

#include "app/frontend/text/GlyphLayout.h"
#include "fuzz/FuzzSupport.h"

namespace {

class FixedMetrics : public frontend::GlyphMetricsSource {
  public:
    frontend::FontMetrics Metrics(int) override { return {8, 2, 12}; }
    float Advance(char32_t c, int) override { return static_cast<float>(c % 7) + 0.5f; }
    // Less than any advance, as in a font: the pen never goes back.
    float Kerning(char32_t l, char32_t r, int) override { return (l + r) % 5 == 0 ? -0.25f : 0; }
};

struct Placed {
    float x;
    int baseline;
};

class Sink : public frontend::GlyphSink {
  public:
    void Place(char32_t c, float x, int baseline) override {
        if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) __builtin_trap();
        placed.push_back({x, baseline});
    }
    std::vector<Placed> placed;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    frontend::LabelStyle style{16, data[0] % 4 == 0 ? 0 : data[0], frontend::LineAlign(data[1] % 3),
                               (data[1] & 4) != 0};
    // Only the label's own bytes, on the heap, so reading past them is caught.
    std::vector<char> bytes(data + 2, data + size);
    std::string_view text(bytes.data(), bytes.size());
    FixedMetrics metrics;
    Sink sink;
    engine::Vector2 box = frontend::LayOutGlyphs(text, style, metrics, &sink);
    engine::Vector2 measured = frontend::LayOutGlyphs(text, style, metrics, nullptr);
    if (box.x != measured.x || box.y != measured.y) __builtin_trap();
    if (sink.placed.size() > text.size()) __builtin_trap();
    int lines = text.empty() ? 0 : (static_cast<int>(box.y) - 10) / 12 + 1;
    int last = 0;
    for (const Placed& p : sink.placed) {
        if (p.baseline < last || (p.baseline - 8) % 12 != 0 || (p.baseline - 8) / 12 >= lines)
            __builtin_trap();
        if (p.x < -static_cast<float>(text.size()) || p.x > box.x + 1) __builtin_trap();
        last = p.baseline;
    }
    return 0;
}
