/*
 * Opens a font file and turns its outlines into coverage masks and metrics through stb_truetype.
 * The whole file is read into memory, its table directory is checked before the library parses it,
 * and the glyph offsets are checked once the library has found its tables. Only a font that passes
 * all of this is handed out; a failure gives null and a message in `error`. After that, each call
 * scales font units to the pixel size asked for, and nothing is cached between sizes.
 */
#include "app/frontend/text/StbTextRasterizer.h"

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

namespace frontend {

namespace {

// Font files store numbers with the high byte first, whatever the machine: 00 01 00 00 reads as
// 65536. The caller must know that four bytes are there.
uint32_t ReadU32(const std::vector<unsigned char>& d, std::size_t at) {
    return static_cast<uint32_t>(d[at]) << 24 | static_cast<uint32_t>(d[at + 1]) << 16 |
           static_cast<uint32_t>(d[at + 2]) << 8 | d[at + 3];
}

// The font library trusts its input: every table the directory names must lie inside the file,
// so a cut-off or damaged file is refused here instead of read past its end.
bool TablesInside(const std::vector<unsigned char>& d) {
    if (d.size() < 12) return false;
    std::size_t tables = static_cast<std::size_t>(d[4]) << 8 | d[5];
    // The directory is a 12-byte header and 16 bytes for each table, so 10 tables need at least
    // 172 bytes.
    if (tables == 0 || 12 + tables * 16 > d.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        std::size_t entry = 12 + i * 16;
        // Kept in 64 bits so the sum cannot wrap: 0xFFFFFFF0 + 0x20 in 32 bits would come to 0x10
        // and pass the test.
        uint64_t offset = ReadU32(d, entry + 8), length = ReadU32(d, entry + 12);
        if (offset + length > d.size()) return false;
    }
    return true;
}

// The length of the table `tag` the directory names, 0 when it names none.
uint32_t TableLength(const std::vector<unsigned char>& d, const char* tag) {
    std::size_t tables = static_cast<std::size_t>(d[4]) << 8 | d[5];
    for (std::size_t i = 0; i < tables; ++i)
        if (std::memcmp(&d[12 + i * 16], tag, 4) == 0) return ReadU32(d, 12 + i * 16 + 12);
    return 0;
}

// Each glyph's outline is found through the offsets table: all of them must point inside the
// outlines table, or a damaged offset sends the library outside the file.
bool GlyphsInside(const std::vector<unsigned char>& d, const stbtt_fontinfo& f) {
    if (!f.glyf) return true;  // outlines of another kind, which the library bounds itself
    // One entry more than there are glyphs, because a glyph ends where the next one begins: 100
    // glyphs need 101 entries, 404 bytes in the wide format.
    std::size_t entries = static_cast<std::size_t>(f.numGlyphs) + 1, wide = f.indexToLocFormat;
    if (f.numGlyphs < 0 || TableLength(d, "loca") < entries * (wide ? 4 : 2)) return false;
    uint64_t glyf = TableLength(d, "glyf"), loca = static_cast<std::size_t>(f.loca);
    for (std::size_t i = 0; i < entries; ++i) {
        // The narrow format stores half the offset in two bytes, so 0x0102 stands for 516.
        uint64_t at =
            wide ? ReadU32(d, loca + i * 4)
                 : 2u * (static_cast<uint32_t>(d[loca + i * 2]) << 8 | d[loca + i * 2 + 1]);
        // An offset equal to the length is allowed: it marks the end of the last glyph.
        if (at > glyf) return false;
    }
    return true;
}

// font_ keeps a pointer into the bytes of file_, so file_ must stay unchanged for as long as the
// object lives, and a copy of the object would point into the original's bytes. Init has to
// succeed before any other method is called.
class StbTextRasterizer : public TextRasterizer {
  public:
    explicit StbTextRasterizer(std::vector<unsigned char> file) : file_(std::move(file)) {}
    bool Init() {
        int offset = stbtt_GetFontOffsetForIndex(file_.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&font_, file_.data(), offset)) return false;
        // Index 0 means the font has no glyph for the character, so a font without an 'A' is
        // refused.
        return GlyphsInside(file_, font_) && stbtt_FindGlyphIndex(&font_, 'A') != 0;
    }

    float Scale(int pixelSize) const {
        return stbtt_ScaleForMappingEmToPixels(&font_, static_cast<float>(pixelSize));
    }

    FontMetrics Metrics(int pixelSize) override {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&font_, &ascent, &descent, &gap);
        float s = Scale(pixelSize);
        FontMetrics m;
        m.ascent = static_cast<int>(std::ceil(static_cast<float>(ascent) * s));
        // The library gives descent as negative below the baseline; it is negated to become a
        // height.
        m.descent = static_cast<int>(std::ceil(static_cast<float>(-descent) * s));
        // Ascent and descent are rounded up separately and can outgrow the rounded total: 10.2 and
        // 3.2 take 11 + 4 = 15 pixels, while 13.4 with no gap gives 14.
        m.lineHeight =
            std::max(m.ascent + m.descent,
                     static_cast<int>(std::ceil(static_cast<float>(ascent - descent + gap) * s)));
        return m;
    }

    // The reference is to the one glyph_ this object holds, so the next call overwrites it; use or
    // copy the mask before then.
    const GlyphMask& Glyph(char32_t cp, int pixelSize) override {
        float s = Scale(pixelSize);
        int index = stbtt_FindGlyphIndex(&font_, static_cast<int>(cp));
        // Falls back to the replacement character; if the font lacks that too, index stays 0 and
        // its missing-glyph shape is drawn.
        if (index == 0) index = stbtt_FindGlyphIndex(&font_, 0xfffd);
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&font_, index, &advance, &bearing);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&font_, index, s, s, &x0, &y0, &x1, &y1);
        glyph_.advance = static_cast<float>(advance) * s;
        glyph_.left = x0;
        // Bitmap rows count downwards from the baseline, so a box starting at -9 has its top 9
        // pixels above it.
        glyph_.top = -y0;
        glyph_.width = std::max(0, x1 - x0);
        glyph_.height = std::max(0, y1 - y0);
        glyph_.coverage.assign(static_cast<std::size_t>(glyph_.width) * glyph_.height, 0);
        // A space has an empty box but still an advance, so only the drawing is skipped.
        if (glyph_.width > 0 && glyph_.height > 0)
            stbtt_MakeGlyphBitmap(&font_, glyph_.coverage.data(), glyph_.width, glyph_.height,
                                  glyph_.width, s, s, index);
        return glyph_;
    }

    float Kerning(char32_t left, char32_t right, int pixelSize) override {
        return static_cast<float>(stbtt_GetCodepointKernAdvance(&font_, static_cast<int>(left),
                                                                static_cast<int>(right))) *
               Scale(pixelSize);
    }

  private:
    std::vector<unsigned char> file_;
    stbtt_fontinfo font_{};
    GlyphMask glyph_;
};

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
    // Must come before Init, where the library starts following the directory's offsets.
    if (!TablesInside(data)) {
        error = "the font " + fontFile + " is damaged or not a TrueType font";
        return nullptr;
    }
    auto r = std::make_unique<StbTextRasterizer>(std::move(data));
    if (!r->Init()) {
        error = "the font " + fontFile + " has damaged or missing tables";
        return nullptr;
    }
    return r;
}

}  // namespace frontend
