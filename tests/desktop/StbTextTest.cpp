// Glyphs from the font, through SDL_ttf and through stb_truetype: the two agree on where each
// glyph's ink sits, and a missing or damaged font file is refused before it is read.
#include <fstream>

#include "app/desktop/sdl/TtfTextRasterizer.h"
#include "app/frontend/text/StbTextRasterizer.h"
#include "tests/support/DesktopTest.h"

using frontend::GlyphMask;
using frontend::OpenStbTextRasterizer;
using frontend::TextRasterizer;

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontTest : public desktop_test::DesktopTest {};

int Inked(const GlyphMask& g) {
    int n = 0;
    for (uint8_t c : g.coverage) n += c > 128;
    return n;
}

TEST_F(FontTest, BothFontLibrariesPlaceEachGlyphAlike) {
    std::string error;
    auto stb = OpenStbTextRasterizer(kFont, error);
    ASSERT_TRUE(stb) << error;
    auto ttf = desktop::TtfTextRasterizer::Open(kFont, error);
    ASSERT_TRUE(ttf) << error;
    for (TextRasterizer* text : {stb.get(), static_cast<TextRasterizer*>(ttf.get())}) {
        SCOPED_TRACE(text == stb.get() ? "stb" : "ttf");
        frontend::FontMetrics m = text->Metrics(24);
        EXPECT_NEAR(m.ascent, 23, 1);
        EXPECT_NEAR(m.descent, 5, 1);
        EXPECT_GE(m.lineHeight, m.ascent + m.descent - 1);

        // 'g' hangs below the baseline, and no glyph reaches past the font's ascent or descent.
        const GlyphMask& g = text->Glyph('g', 24);
        EXPECT_LT(g.top - g.height, -3);
        EXPECT_LE(g.height - g.top, m.descent);
        EXPECT_GT(Inked(g), 40);
        const GlyphMask& a = text->Glyph('A', 24);
        EXPECT_NEAR(a.top, 18, 1);
        EXPECT_NEAR(a.top - a.height, 0, 1);  // sits on the baseline
        EXPECT_NEAR(text->Glyph('A', 48).advance, 2 * text->Glyph('A', 24).advance, 2);

        const GlyphMask& space = text->Glyph(' ', 24);
        EXPECT_EQ(space.width * space.height, 0);
        EXPECT_GT(space.advance, 4);
        EXPECT_GT(Inked(text->Glyph(0x10fff0, 24)), 10);  // no such glyph: the replacement shows
        EXPECT_LT(text->Kerning('A', 'V', 24), 0);
    }
    // Glyph by glyph, the libraries agree to a pixel.
    for (char32_t c : {U'g', U'W', U'j', U'.', U'\u00e9'}) {
        GlyphMask s = stb->Glyph(c, 24);
        const GlyphMask& t = ttf->Glyph(c, 24);
        EXPECT_NEAR(s.left, t.left, 1) << static_cast<int>(c);
        EXPECT_NEAR(s.top, t.top, 1) << static_cast<int>(c);
        EXPECT_NEAR(s.width, t.width, 2) << static_cast<int>(c);
        EXPECT_NEAR(s.height, t.height, 2) << static_cast<int>(c);
        EXPECT_NEAR(s.advance, t.advance, 1) << static_cast<int>(c);
    }
}

// The page packs the font cut down to the scripts the game shows: each of them draws as in the
// whole font, and a letter of any other script (a name typed in it) as the replacement glyph.
TEST_F(FontTest, TheShownScriptsFontDrawsItsScriptsAndReplacesTheRest) {
#ifndef TRUNDLO_SHOWN_FONT
    GTEST_SKIP() << "no pyftsubset (fonttools) to cut the font with";
#else
    std::string error;
    auto whole = OpenStbTextRasterizer(kFont, error);
    ASSERT_TRUE(whole) << error;
    auto shown = OpenStbTextRasterizer(TRUNDLO_SHOWN_FONT, error);
    ASSERT_TRUE(shown) << error;
    struct Case {
        char32_t c;
        bool kept;
    };
    const Case cases[] = {
        {U'A', true},       {U'g', true},           {U'7', true},
        {U'\u00e9', true},                                              // é
        {U'\u0151', true},  {U'\u0219', true},      {U'\u1ec7', true},  // ő ș ệ
        {U'\u03a9', true},  {U'\u0416', true},      {U'\u0491', true},  // Ω Ж ґ
        {U'\u20ac', true},  {U'\u2192', true},      {U'\u2026', true},
        {U'\u00d7', true},  // € → … ×
        {U'\u4e2d', false}, {U'\u0628', false},     {U'\u05d0', false},
        {U'\u0e01', false}, {U'\U0001f600', false},  // 中 ب א ก 😀
    };
    const GlyphMask replacement = shown->Glyph(0xfffd, 24);
    EXPECT_GT(Inked(replacement), 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.c));
        GlyphMask got = shown->Glyph(c.c, 24);
        GlyphMask want = c.kept ? whole->Glyph(c.c, 24) : replacement;
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        EXPECT_EQ(got.advance, want.advance);
        EXPECT_EQ(got.coverage, want.coverage);
    }
    EXPECT_EQ(shown->Kerning('A', 'V', 24), whole->Kerning('A', 'V', 24));
    EXPECT_LT(shown->Kerning('A', 'V', 24), 0);
    frontend::FontMetrics a = shown->Metrics(24), b = whole->Metrics(24);
    EXPECT_EQ(a.ascent, b.ascent);
    EXPECT_EQ(a.lineHeight, b.lineHeight);
#endif
}

TEST_F(FontTest, RefusesAMissingOrDamagedFile) {
    std::string font;
    {
        std::ifstream in(kFont, std::ios::binary);
        font.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(font.size(), 10000u);
    // The font with its first glyph's outline offset pointing far past the outlines.
    std::string badOffset = font;
    for (std::size_t t = 0; t < 64; ++t)
        if (badOffset.compare(12 + t * 16, 4, "loca") == 0) {
            std::size_t at = 0;
            for (int i = 0; i < 4; ++i)
                at = at << 8 | static_cast<unsigned char>(font[12 + t * 16 + 8 + i]);
            badOffset.replace(at, 4, "\xff\xff\xff\xff");
            break;
        }
    ASSERT_NE(badOffset, font);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a font", "hello, this is a note and no font at all"},
        {"cut short", font.substr(0, 2000)},
        {"cut inside its directory", font.substr(0, 40)},
        {"an outline offset past its table", badOffset},
    };
    for (const Case& c : cases) {
        std::string path = dataDir + "/font.ttf";
        std::ofstream(path, std::ios::binary) << c.bytes;
        std::string error;
        EXPECT_FALSE(OpenStbTextRasterizer(path, error)) << c.what;
        EXPECT_NE(error.find(path), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(OpenStbTextRasterizer(dataDir + "/none.ttf", error));
    EXPECT_NE(error.find("none.ttf"), std::string::npos);
}

}  // namespace
