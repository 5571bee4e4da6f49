// Text through stb_truetype from a font file: readable letters, wrapped lines, and a missing or
// damaged file refused before it is read.
#include <fstream>

#include "app/desktop/StbTextRasterizer.h"
#include "tests/desktop/DesktopTest.h"

using desktop::OpenStbTextRasterizer;
using desktop::TextMask;
using desktop::TextRasterizer;

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class StbTextTest : public desktop_test::DesktopTest {
  protected:
    std::unique_ptr<TextRasterizer> Open() {
        std::string error;
        auto r = OpenStbTextRasterizer(kFont, error);
        EXPECT_TRUE(r) << error;
        return r;
    }
};

int Inked(const TextMask& m) {
    int n = 0;
    for (uint8_t c : m.coverage) n += c > 128;
    return n;
}

TEST_F(StbTextTest, DrawsALabelAtItsSizeAndWrapsItAtTheWidth) {
    auto text = Open();
    ASSERT_TRUE(text);
    TextMask one = text->Render("Garage", 24, 0);
    EXPECT_GT(one.width, 50);
    EXPECT_LT(one.width, 120);
    EXPECT_GE(one.height, 24);  // ascent and descent of a 24 px em
    EXPECT_LE(one.height, 32);
    EXPECT_GT(Inked(one), 100);
    EXPECT_EQ(text->Render("", 24, 0).width, 0);

    TextMask big = text->Render("Garage", 48, 0);
    EXPECT_NEAR(big.width, one.width * 2, 4);

    TextMask wrapped = text->Render("Garage Garage Garage", 24, 100);
    EXPECT_LE(wrapped.width, 100);
    EXPECT_GE(wrapped.height, one.height * 2 + 10);  // three lines
    EXPECT_EQ(text->Render("Garage\nGarage", 24, 0).width, one.width);

    // A glyph the font lacks and a broken byte both draw something, and neither ends the label.
    TextMask odd = text->Render("A\xff\xe2\x82 B", 24, 0);
    EXPECT_GT(odd.width, text->Render("A B", 24, 0).width);
}

TEST_F(StbTextTest, RefusesAMissingOrDamagedFile) {
    std::string font;
    {
        std::ifstream in(kFont, std::ios::binary);
        font.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(font.size(), 10000u);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a font", "hello, this is a note and no font at all"},
        {"cut short", font.substr(0, 2000)},
        {"cut inside its directory", font.substr(0, 40)},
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
