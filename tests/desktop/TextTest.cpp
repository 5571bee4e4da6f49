// Text as the painter lays it out and draws it: code points decoded safely, markup skipped, lines
// wrapped between words and aligned, each glyph rasterized once into the atlas, and the atlas
// starting over without spoiling what is already queued.
#include <algorithm>
#include <map>
#include <memory>

#include "app/desktop/sdl/TtfTextRasterizer.h"
#include "app/frontend/FrameRenderer.h"
#include "app/frontend/WidgetPainter.h"
#include "app/frontend/render/ScreenPainter.h"
#include "app/frontend/text/GlyphLayout.h"
#include "app/frontend/text/StbTextRasterizer.h"
#include "content/kit/UiKit.h"
#include "content/widgets/WidgetParts.h"
#include "game/ui/AlertMessage.h"
#include "tests/support/DesktopTest.h"

using namespace desktop;
using namespace frontend;
using desktop_test::RenderedTest;

namespace {

// Glyphs of a fixed shape: each advance 10 (a space 5), "AV" kerned by -3.
class FixedMetrics : public engine::TextMetrics {
  public:
    engine::LineMetrics Line(int) override { return {8, 2, 12}; }
    float Advance(char32_t c, int) override { return c == ' ' ? 5.0f : 10.0f; }
    float Kerning(char32_t l, char32_t r, int) override { return l == 'A' && r == 'V' ? -3 : 0; }
};

// Writes each shown glyph as "c@x,baseline", a replacement glyph as '?'.
class Recorder : public GlyphSink {
  public:
    void Place(char32_t c, float x, int baseline) override {
        if (c == ' ') return;
        if (!out.empty()) out += ' ';
        out += c == 0xfffd ? '?' : static_cast<char>(c);
        out += "@" + std::to_string(static_cast<int>(x)) + "," + std::to_string(baseline);
    }
    std::string out;
};

struct LayoutCase {
    const char* what;
    const char* text;
    float wrap;
    LineAlign align;
    const char* placed;
    float width, height;
};

TEST(TextLayout, WrapsBetweenWordsAndAlignsEachLine) {
    const LayoutCase cases[] = {
        {"one line", "ab", 0, LineAlign::kLeft, "a@0,8 b@10,8", 20, 10},
        {"kerned pair", "AVa", 0, LineAlign::kLeft, "A@0,8 V@7,8 a@17,8", 27, 10},
        {"wrapped at the last space that fits", "aa bb cc", 50, LineAlign::kLeft,
         "a@0,8 a@10,8 b@25,8 b@35,8 c@0,20 c@10,20", 45, 22},
        {"wrapped, centred", "aa bb cc", 50, LineAlign::kCentre,
         "a@0,8 a@10,8 b@25,8 b@35,8 c@13,20 c@23,20", 45, 22},
        {"wrapped, right", "aa bb cc", 50, LineAlign::kRight,
         "a@0,8 a@10,8 b@25,8 b@35,8 c@25,20 c@35,20", 45, 22},
        {"a word wider than the line is broken between its glyphs", "ab abcde", 30,
         LineAlign::kLeft, "a@0,8 b@10,8 a@0,20 b@10,20 c@20,20 d@0,32 e@10,32", 30, 34},
        {"tags take no room, and a tag that is not ours shows", "<b>a</b><color=#f00>b<x>", 0,
         LineAlign::kLeft, "a@0,8 b@10,8 <@20,8 x@30,8 >@40,8", 50, 10},
        {"a tag at a line's end", "ab<b>\nc</b>", 0, LineAlign::kRight, "a@0,8 b@10,8 c@10,20", 20,
         22},
        {"the spaces at a break do not show", "aa   bb", 30, LineAlign::kCentre,
         "a@0,8 a@10,8 b@0,20 b@10,20", 20, 22},
        {"leading spaces are no place to break", "  aaa", 25, LineAlign::kLeft,
         "a@10,8 a@0,20 a@10,20", 20, 22},
        {"newlines break lines, wrapped or not", "a\n\nb\n", 0, LineAlign::kLeft, "a@0,8 b@0,32",
         10, 46},
        {"a cut-off sequence draws one replacement", "a\xe2\x82", 0, LineAlign::kLeft,
         "a@0,8 ?@10,8", 20, 10},
        {"empty", "", 40, LineAlign::kLeft, "", 0, 0},
    };
    for (const LayoutCase& c : cases) {
        FixedMetrics metrics;
        Recorder sink;
        LabelStyle style{16, c.wrap, c.align, true};
        engine::Vector2 box = LayOutGlyphs(c.text, style, metrics, &sink);
        EXPECT_EQ(sink.out, c.placed) << c.what;
        EXPECT_EQ(box.x, c.width) << c.what;
        EXPECT_EQ(box.y, c.height) << c.what;
        EXPECT_EQ(LayOutGlyphs(c.text, style, metrics, nullptr).x, box.x) << c.what;
    }
}

// Solid 6x8 glyphs, each its own shade of grey, counting how often each is asked for.
class CountingRasterizer : public TextRasterizer {
  public:
    static uint8_t Shade(char32_t c) { return static_cast<uint8_t>(60 + (c % 48) * 4); }
    FontMetrics Metrics(int) override { return {8, 2, 12}; }
    const GlyphMask& Glyph(char32_t c, int pixelSize) override {
        ++calls[{c, pixelSize}];
        glyph_ = {6, 8, std::vector<uint8_t>(48, Shade(c)), 1, 8, 8};
        return glyph_;
    }
    std::map<std::pair<char32_t, int>, int> calls;

  private:
    GlyphMask glyph_;
};

class TextDrawTest : public RenderedTest {
  protected:
    void Clear(float grey = 0) {
        glClearColor(grey, grey, grey, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

TEST_F(TextDrawTest, EachGlyphIsRasterizedOnceHoweverManyLabelsUseIt) {
    CountingRasterizer text;
    ScreenPainter painter(text);
    for (int frame = 0; frame < 3; ++frame) {
        painter.Begin(kW, kH);
        painter.DrawLabel("abc", {20}, 10, 10, engine::Color::White());
        painter.DrawLabel("cab ba", {20}, 10, 40, engine::Color::White());
        painter.LabelSize("bca", {20});
        painter.DrawLabel("abc", {30}, 10, 70, engine::Color::White());
        painter.End();
    }
    std::map<std::pair<char32_t, int>, int> once;
    for (char32_t c : U"abc ")
        if (c) once[{c, 20}] = 1;
    for (char32_t c : U"abc")
        if (c) once[{c, 30}] = 1;
    EXPECT_EQ(text.calls, once);
}

TEST_F(TextDrawTest, AFullAtlasStartsOverAndEveryGlyphStillDrawsFromItsOwnPlace) {
    CountingRasterizer text;
    // Twelve glyphs fit, so a label of forty starts the atlas over three times as it is laid
    // out, with glyphs from before each start still waiting to be drawn.
    ScreenPainter painter(text, 32);
    std::string label;
    for (int i = 0; i < 40; ++i) label += static_cast<char>('0' + i);
    for (int frame = 0; frame < 2; ++frame) {
        Clear();
        painter.Begin(kW, kH);
        painter.DrawLabel(label, {20}, 100, 100, engine::Color::White());
        painter.End();
        PixelImage fb = Shown();
        for (int i = 0; i < 40; ++i) {
            // Glyph i's mask starts one pixel past its pen, at 8 px per glyph.
            frontend::Pixel p = fb.At(100 + i * 8 + 1 + 3, 100 + 4);
            EXPECT_NEAR(frontend::Red(p), CountingRasterizer::Shade(label[i]), 2)
                << "frame " << frame << ", glyph " << i;
        }
    }
}

// Each line of a wrapped label, in either font library, has its ink where its alignment puts it,
// and the label sits centred in its box's height.
TEST_F(TextDrawTest, AWrappedLabelsLinesSitWhereTheirAlignmentSays) {
    std::string error;
    std::unique_ptr<TextRasterizer> fonts[] = {
        desktop::TtfTextRasterizer::Open(desktop::TtfTextRasterizer::DefaultFontPath(), error),
        OpenStbTextRasterizer(desktop::TtfTextRasterizer::DefaultFontPath(), error)};
    const engine::Rect box{400, 200, 160, 100};
    for (auto& font : fonts) {
        ASSERT_TRUE(font) << error;
        ScreenPainter painter(*font);
        for (int align : {0, 1, 2}) {
            SCOPED_TRACE(std::string(font == fonts[0] ? "ttf" : "stb") + " align " +
                         std::to_string(align));
            Clear(1);
            painter.Begin(kW, kH);
            PaintLabel(painter, "Road <b>Runner</b>", box, 24, engine::Color::Black(), align, true,
                       1, true);
            painter.End();
            PixelImage fb = Shown();
            // The ink of each line: the first above the box's middle, the second below.
            int minX[2] = {kW, kW}, maxX[2] = {-1, -1}, top = kH, bottom = -1;
            for (int y = 150; y < 350; ++y)
                for (int x = 300; x < 660; ++x)
                    if (frontend::Red(fb.At(x, y)) < 100) {
                        int line = y < box.center().y ? 0 : 1;
                        minX[line] = std::min(minX[line], x);
                        maxX[line] = std::max(maxX[line], x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            ASSERT_GE(maxX[1], 0) << "two lines";
            EXPECT_GE(top, box.y);
            EXPECT_LT(bottom, box.y + box.height);
            EXPECT_NEAR((top + bottom) / 2.0f, box.center().y, 4);
            for (int line : {0, 1}) {
                // The left edge, the middle or the right edge of the line's ink, give or take
                // the glyphs' side bearings.
                float edge = static_cast<float>(minX[line] * (2 - align) + maxX[line] * align) / 2;
                EXPECT_NEAR(edge, box.x + box.width * static_cast<float>(align) / 2, 8) << line;
            }
        }
    }
}

// Solid cells a line tall, narrow for 'i' and 'l' and wide for capitals (nothing like the fixed
// table), so a label's ink covers its lines from the first one's top to the last one's bottom.
class CellTextRasterizer : public TextRasterizer {
  public:
    FontMetrics Metrics(int px) override { return {px - px / 4, px / 4, px}; }
    const GlyphMask& Glyph(char32_t c, int px) override {
        int advance = c == 'i' || c == 'l' ? px / 4 : c >= 'A' && c <= 'Z' ? px : px / 2;
        int w = c == ' ' ? 0 : advance, h = c == ' ' ? 0 : px;
        glyph_ = {w,
                  h,
                  std::vector<uint8_t>(static_cast<std::size_t>(w * h), 255),
                  0,
                  Metrics(px).ascent,
                  static_cast<float>(advance)};
        return glyph_;
    }

  private:
    GlyphMask glyph_;
};

// The game sizes an alert's box to its message in the font the message is drawn in, on the
// same line breaks: the box is exactly as tall as the lines drawn in it.
TEST_F(TextDrawTest, AnAlertsBoxIsAsTallAsTheLinesDrawnInIt) {
    content::BuildAlertDialog(content::MakeCanvas("Canvas"));
    Step();
    CellTextRasterizer text;
    FrameRenderer renderer(text);
    renderer.Render(kW, kH);  // from its first frame on, the game measures in its font
    std::string message;
    for (int i = 0; i < 12; ++i) message += "WILL lift ITS load ";
    trundlo::AlertMessage* alert = trundlo::AlertMessage::Instance.get();
    ASSERT_TRUE(alert);
    alert->messageText->color = {1, 0, 0, 1};  // red ink, unlike anything else on the screen
    alert->ShowAlert("", message);
    const UiLayout& layout = renderer.Render(kW, kH);
    auto box = std::find_if(layout.nodes.begin(), layout.nodes.end(),
                            [](const UiNode& n) { return n.object->name == "DialogueBox"; });
    ASSERT_NE(box, layout.nodes.end());
    const engine::Rect& r = box->screen;
    PixelImage fb = Shown();
    // The message's ink, wherever it is.
    int top = kH, bottom = -1;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (frontend::Red(fb.At(x, y)) > 200 && frontend::Green(fb.At(x, y)) < 60) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    int px = engine::ScaledFontSize(alert->messageText->fontSize, layout.canvases[0].scale);
    EXPECT_GE(bottom + 1 - top, 3 * px) << "a message of several lines";
    EXPECT_NEAR(top, r.y, 1);
    EXPECT_NEAR(bottom + 1, r.y + r.height, 1);
}

// While typing, the caret follows the typed text and the text stays where it was.
TEST_F(TextDrawTest, TheCaretSitsJustAfterTheTypedText) {
    engine::Node* canvas = content::MakeCanvas("Canvas");
    engine::InputField* field = content::MakeInputField(canvas, "Name", {0, 0, 600, 80}, "Name");
    BlockTextRasterizer text;
    FrameRenderer renderer(text);
    // The leftmost and rightmost columns where the field shows something over its background.
    auto inkColumns = [&](const std::string& typed, bool caret) {
        UiFeedback typing{nullptr, field, typed, caret};
        const UiLayout& layout = renderer.Render(kW, kH, typing);
        engine::Rect r = layout.nodes[1].screen;
        PixelImage fb = Shown();
        int background =
            frontend::Red(fb.At(static_cast<int>(r.center().x), static_cast<int>(r.y) + 3));
        std::pair<int, int> ink{kW, -1};
        // The middle rows, clear of the rounded corners and of the bar that marks the field
        // being typed in.
        for (int y = static_cast<int>(r.y + r.height / 4);
             y < static_cast<int>(r.y + r.height * 3 / 4); ++y)
            for (int x = static_cast<int>(r.x) + 12; x < static_cast<int>(r.x + r.width) - 12; ++x)
                if (std::abs(frontend::Red(fb.At(x, y)) - background) > 40) {
                    ink.first = std::min(ink.first, x);
                    ink.second = std::max(ink.second, x);
                }
        return ink;
    };
    auto typed = inkColumns("Rosa", false), withCaret = inkColumns("Rosa", true);
    ASSERT_GE(typed.second, 0);
    EXPECT_EQ(withCaret.first, typed.first);
    EXPECT_GT(withCaret.second, typed.second + 10);  // one more glyph's width on
    EXPECT_LT(withCaret.second, typed.second + 40);
    auto caretAlone = inkColumns("", true);
    EXPECT_EQ(caretAlone.first, typed.first);  // where the text would start
    EXPECT_EQ(inkColumns("", false).second, -1);
}

}  // namespace
