/*
 * Renders UTF-8 labels into coverage masks with stb_truetype. OpenStbTextRasterizer reads the font
 * file, checks its table directory and then initialises the rasterizer; the check must come before
 * the library sees the data. Render decodes the text to code points, has BreakLines divide them
 * into lines, sizes the mask from the line widths and font metrics, and draws glyph by glyph. The
 * decoded text, lines, current glyph and mask are members reused between calls, so a returned mask
 * lasts until the next Render.
 */
#include "app/desktop/StbTextRasterizer.h"

// The library is a single header compiled here, private to this file; its own code is not held
// to our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace desktop {

namespace {

// Big-endian, as TrueType files store their numbers. The caller makes sure that four bytes are
// there.
uint32_t ReadU32(const std::vector<unsigned char>& d, std::size_t at) {
    return static_cast<uint32_t>(d[at]) << 24 | static_cast<uint32_t>(d[at + 1]) << 16 |
           static_cast<uint32_t>(d[at + 2]) << 8 | d[at + 3];
}

// The font library trusts its input: every table the directory names must lie inside the file,
// so a cut-off or damaged file is refused here instead of read past its end.
bool TablesInside(const std::vector<unsigned char>& d) {
    if (d.size() < 12) return false;
    std::size_t tables = static_cast<std::size_t>(d[4]) << 8 | d[5];
    // The directory is a 12-byte header followed by 16 bytes a table, so 10 tables need at least
    // 172 bytes. This has to hold before the loop reads the entries.
    if (tables == 0 || 12 + tables * 16 > d.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        std::size_t entry = 12 + i * 16;
        // Held in 64 bits so that the sum of two 32-bit values cannot wrap round and pass the test
        // below.
        uint64_t offset = ReadU32(d, entry + 8), length = ReadU32(d, entry + 12);
        if (offset + length > d.size()) return false;
    }
    return true;
}

// One code point from `text` at `at`, which moves past it. A malformed sequence gives U+FFFD
// and moves one byte, so decoding always ends and never reads past the end.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char c = byte(at);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a sequence.
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xe  ? 2
                : (c >> 3) == 0x1e ? 3
                                   : -1;
    if (extra < 0 || at + extra >= text.size()) {
        ++at;
        return 0xfffd;
    }
    // The mask keeps the lead byte's payload: 0x1f, 0x0f or 0x07 for one, two or three
    // continuation bytes. For C3 A9 that leaves 3, and the loop makes 3 << 6 | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char n = byte(at + i);
        if ((n & 0xc0) != 0x80) {
            ++at;
            return 0xfffd;
        }
        cp = cp << 6 | (n & 0x3f);
    }
    // The least value that needs each length. A longer spelling of a small value, such as C0 80
    // for 0, is refused, and so are surrogates and values past U+10FFFF.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
        ++at;
        return 0xfffd;
    }
    at += 1 + extra;
    return cp;
}

struct Glyph {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
    int left = 0, top = 0;  // from the pen to the mask's left; from the baseline up to its top
    float advance = 0;
};

struct LineMetrics {
    int ascent = 0, descent = 0, lineHeight = 0;  // pixels; descent below the baseline, >= 0
};

// Owns the font's bytes along with the library's view of them. Init must succeed before anything
// else is called, and the object must not be copied, since font_ points into the file_ it was
// initialised from.
class StbTextRasterizer : public TextRasterizer {
  public:
    explicit StbTextRasterizer(std::vector<unsigned char> file) : file_(std::move(file)) {}
    bool Init() {
        int offset = stbtt_GetFontOffsetForIndex(file_.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&font_, file_.data(), offset)) return false;
        // Index 0 is the font's missing-glyph entry, so a font without an "A" is rejected as
        // having no letters.
        return stbtt_FindGlyphIndex(&font_, 'A') != 0;
    }

    float Scale(int pixelSize) const {
        return stbtt_ScaleForMappingEmToPixels(&font_, static_cast<float>(pixelSize));
    }

    LineMetrics Metrics(int pixelSize) const {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&font_, &ascent, &descent, &gap);
        float s = Scale(pixelSize);
        LineMetrics m;
        m.ascent = static_cast<int>(std::ceil(static_cast<float>(ascent) * s));
        // The library gives the descent as a negative number below the baseline, hence the sign
        // change. Rounding up leaves room for partly covered pixel rows.
        m.descent = static_cast<int>(std::ceil(static_cast<float>(-descent) * s));
        // Rounding ascent and descent apart can exceed the rounded sum: 18.2 and 4.3 become 19 + 5
        // = 24, while 22.5 becomes 23. Taking the larger keeps one line's box clear of the next.
        m.lineHeight =
            std::max(m.ascent + m.descent,
                     static_cast<int>(std::ceil(static_cast<float>(ascent - descent + gap) * s)));
        return m;
    }

    // Fills the single glyph_ and returns a reference to it, so the result is good only until the
    // next call.
    const Glyph& GlyphAt(char32_t cp, int pixelSize) {
        float s = Scale(pixelSize);
        int index = stbtt_FindGlyphIndex(&font_, static_cast<int>(cp));
        // A character the font lacks is shown as U+FFFD; if that is lacking too, the index stays 0
        // and the font's missing glyph is drawn.
        if (index == 0) index = stbtt_FindGlyphIndex(&font_, 0xfffd);
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&font_, index, &advance, &bearing);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&font_, index, s, s, &x0, &y0, &x1, &y1);
        glyph_.advance = static_cast<float>(advance) * s;
        glyph_.left = x0;
        // The library's y grows downward from the baseline, so a box starting at -12 has its top
        // 12 pixels above it.
        glyph_.top = -y0;
        glyph_.width = std::max(0, x1 - x0);
        glyph_.height = std::max(0, y1 - y0);
        glyph_.coverage.assign(static_cast<std::size_t>(glyph_.width) * glyph_.height, 0);
        if (glyph_.width > 0 && glyph_.height > 0)
            stbtt_MakeGlyphBitmap(&font_, glyph_.coverage.data(), glyph_.width, glyph_.height,
                                  glyph_.width, s, s, index);
        return glyph_;
    }

    float Kerning(char32_t left, char32_t right, int pixelSize) const {
        return static_cast<float>(stbtt_GetCodepointKernAdvance(&font_, static_cast<int>(left),
                                                                static_cast<int>(right))) *
               Scale(pixelSize);
    }

    const TextMask& Render(const std::string& utf8, int pixelSize, int wrapWidth) override;

  private:
    struct Line {
        std::size_t begin, end;  // into codes_
        float width;
    };
    float Advance(char32_t cp, int pixelSize) const {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font_, static_cast<int>(cp), &advance, &bearing);
        return static_cast<float>(advance) * Scale(pixelSize);
    }
    float Width(std::size_t begin, std::size_t end, int pixelSize) const;
    void BreakLines(int pixelSize, int wrapWidth);

    std::vector<unsigned char> file_;
    stbtt_fontinfo font_{};
    Glyph glyph_;
    TextMask mask_;
    std::vector<char32_t> codes_;
    std::vector<Line> lines_;
};

// Adds kerning only between pairs inside the range, the same rule by which Render moves its pen,
// so a line's last glyph is not kerned against the next line's first.
float StbTextRasterizer::Width(std::size_t begin, std::size_t end, int pixelSize) const {
    float w = 0;
    for (std::size_t i = begin; i < end; ++i) {
        w += Advance(codes_[i], pixelSize);
        if (i + 1 < end) w += Kerning(codes_[i], codes_[i + 1], pixelSize);
    }
    return w;
}

// Lines break at newlines and, past `wrapWidth`, at the last space that fits (a word wider than
// the line is cut where it overflows). The spaces a line breaks at are not drawn.
void StbTextRasterizer::BreakLines(int pixelSize, int wrapWidth) {
    lines_.clear();
    std::size_t begin = 0, n = codes_.size();
    // Runs for begin == n as well, so a text ending in a newline gets a last, empty line.
    while (begin <= n) {
        std::size_t end = begin;
        while (end < n && codes_[end] != '\n') ++end;
        std::size_t start = begin;
        while (wrapWidth > 0 && Width(start, end, pixelSize) > static_cast<float>(wrapWidth)) {
            // Starting one past the first glyph also guarantees progress when the wrap width is
            // narrower than a single glyph.
            std::size_t cut = start + 1;  // at least one glyph on every line
            while (cut < end && Width(start, cut + 1, pixelSize) <= static_cast<float>(wrapWidth))
                ++cut;
            std::size_t lineEnd = cut;
            if (cut < end) {
                // The search starts at the first glyph that did not fit, as a space there is a
                // good break too. With 10-pixel glyphs and a width of 30, "aa bb" has its cut at
                // 3, steps back to the space at 2 and gives "aa" and "bb".
                std::size_t space = cut;
                while (space > start && codes_[space] != ' ') --space;
                if (space > start) lineEnd = space;
            }
            lines_.push_back({start, lineEnd, Width(start, lineEnd, pixelSize)});
            start = lineEnd;
            while (start < end && codes_[start] == ' ') ++start;
            if (start == end) break;
        }
        // Keeps blank lines between newlines, where start == begin, but adds none when wrapping
        // has used up the paragraph.
        if (start < end || lines_.empty() || start == begin)
            lines_.push_back({start, end, Width(start, end, pixelSize)});
        begin = end + 1;
    }
}

const TextMask& StbTextRasterizer::Render(const std::string& utf8, int pixelSize, int wrapWidth) {
    mask_ = {};
    if (utf8.empty() || pixelSize <= 0) return mask_;
    codes_.clear();
    for (std::size_t at = 0; at < utf8.size();) codes_.push_back(NextCodePoint(utf8, at));
    BreakLines(pixelSize, wrapWidth);
    LineMetrics m = Metrics(pixelSize);
    float widest = 0;
    for (const Line& l : lines_) widest = std::max(widest, l.width);
    mask_.width = std::max(1, static_cast<int>(std::ceil(widest)));
    // BreakLines leaves at least one line here, so size() - 1 cannot wrap. With ascent 19, descent
    // 5 and line height 28, three lines take 24 + 2 * 28 = 80 pixels.
    mask_.height = m.ascent + m.descent + static_cast<int>(lines_.size() - 1) * m.lineHeight;
    mask_.coverage.assign(static_cast<std::size_t>(mask_.width) * mask_.height, 0);
    for (std::size_t li = 0; li < lines_.size(); ++li) {
        int baseline = m.ascent + static_cast<int>(li) * m.lineHeight;
        float pen = 0;
        for (std::size_t i = lines_[li].begin; i < lines_[li].end; ++i) {
            const Glyph& g = GlyphAt(codes_[i], pixelSize);
            // Only the drawn position is rounded; the pen keeps its fraction, so rounding errors
            // do not add up along the line.
            int gx = static_cast<int>(std::lround(pen)) + g.left, gy = baseline - g.top;
            for (int y = 0; y < g.height; ++y) {
                int my = gy + y;
                if (my < 0 || my >= mask_.height) continue;
                for (int x = 0; x < g.width; ++x) {
                    int mx = gx + x;
                    // A glyph may reach left of its pen or past its advance, so pixels outside the
                    // mask are dropped.
                    if (mx < 0 || mx >= mask_.width) continue;
                    uint8_t& out = mask_.coverage[static_cast<std::size_t>(my) * mask_.width + mx];
                    // Where neighbouring glyphs overlap, the stronger coverage stays; a sum could
                    // overflow the byte.
                    out = std::max(out, g.coverage[static_cast<std::size_t>(y) * g.width + x]);
                }
            }
            pen += g.advance;
            if (i + 1 < lines_[li].end) pen += Kerning(codes_[i], codes_[i + 1], pixelSize);
        }
    }
    return mask_;
}

}  // namespace

std::unique_ptr<TextRasterizer> OpenStbTextRasterizer(const std::string& fontFile,
                                                      std::string& error) {
    std::ifstream in(fontFile, std::ios::binary);
    if (!in) {
        error = "cannot open the font " + fontFile;
        return nullptr;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (!TablesInside(data)) {
        error = "the font " + fontFile + " is damaged or not a TrueType font";
        return nullptr;
    }
    auto r = std::make_unique<StbTextRasterizer>(std::move(data));
    if (!r->Init()) {
        error = "the font " + fontFile + " has no usable tables or letters";
        return nullptr;
    }
    return r;
}

}  // namespace desktop
