/*
 * Pins down how text is measured and broken into lines, first on plain strings and then on labels
 * in a canvas. The wrapping table, the metric checks and the label tests share one set of glyph
 * widths at font size 10, so a changed width shifts the expected breaks in all of them. Heights
 * are compared with multiples of LineHeight, which makes them a count of lines.
 */
#include "platform/engine/ui/TextLayout.h"

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

using engine::TextLayout;
using testing::ElementsAreArray;
using testing_support::EngineTest;

namespace {

// At font size 10: "hello" is 22.5 wide, "world" 25.5, a space 3, so "hello world" is 51.
struct WrapCase {
    // Becomes the last part of the test's name, so it must be unique here and hold only letters,
    // digits or underscores.
    const char* name;
    std::string text;
    float width;
    bool wordWrap;
    // Compared in order and in number; an empty list means no line at all, not one empty line.
    std::vector<std::string> lines;
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksLinesWhereTheMetricSays) {
    const WrapCase& c = GetParam();
    // The 10 is the font size the widths in the table are worked out for.
    EXPECT_THAT(TextLayout::Lines(c.text, 10, c.width, c.wordWrap), ElementsAreArray(c.lines));
}

// fitsExactly and wrapsBetweenWords sit either side of the limit: 51 equals the text's width and
// holds it, 50 breaks it. At width 0 a line still takes one glyph, so breaking moves on through
// the text. Three newlines in keepsEmptyLines give four lines, the last one empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    testing::Values(
        WrapCase{"fits", "hello world", 1000, true, {"hello world"}},
        WrapCase{"fitsExactly", "hello world", 51, true, {"hello world"}},
        WrapCase{"wrapsBetweenWords", "hello world", 50, true, {"hello", "world"}},
        WrapCase{"dropsSpacesAtTheBreak", "hello   world", 30, true, {"hello", "world"}},
        WrapCase{"keepsOpeningSpaces", "  hi", 1000, true, {"  hi"}},
        WrapCase{"breaksAWordWiderThanTheLine", "abcdefgh", 12, true, {"ab", "cd", "ef", "gh"}},
        WrapCase{"oneGlyphALineAtNoWidth", "ab", 0, true, {"a", "b"}},
        WrapCase{"withoutWrapOnlyNewlinesBreak", "hello world\nx", 30, false, {"hello world", "x"}},
        WrapCase{"keepsEmptyLines", "a\n\nb\n", 1000, true, {"a", "", "b", ""}},
        WrapCase{"nothingForNoText", "", 100, true, {}},
        WrapCase{"multiByteGlyphsStayWhole",
                 "h\xC3\xA9llo w\xC3\xB6rld",
                 30,
                 true,
                 {"h\xC3\xA9llo", "w\xC3\xB6rld"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayoutMetric, CountsGlyphsNotBytesAndSurvivesBrokenUtf8) {
    EXPECT_FLOAT_EQ(TextLayout::LineWidth("hello", 10), 22.5f);
    // Only the second glyph differs from plain hello: 6 wide where e is 5.5, hence 0.5 more.
    EXPECT_FLOAT_EQ(TextLayout::LineWidth("h\xC3\xA9llo", 10), 23.0f);  // é is one glyph of 0.6 em
    // A cut sequence is one stand-in glyph (U+FFFD, full width), not a crash or a lost line.
    EXPECT_FLOAT_EQ(TextLayout::LineWidth("\xC3", 10), 10.0f);
    // 50 is one short of the 51 the text needs, so it takes two lines.
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight("hello world", 10, 50, true),
                    2 * TextLayout::LineHeight(10));
}

TEST(TextLayoutRichText, TakesOutOnlyTheTagsItKnows) {
    EXPECT_EQ(TextLayout::StripRichText("<b>Big</b> <color=#ff0000>red</color> <size=50>x</size>"),
              "Big red x");
    // A lone sign, an unknown tag and a tag that is never closed all come back unchanged.
    EXPECT_EQ(TextLayout::StripRichText("1 < 2 and <unknown> stays <b"),
              "1 < 2 and <unknown> stays <b");
}

class LabelMeasure : public EngineTest {
  protected:
    engine::Text* Label(float width, const std::string& text) {
        auto* canvas = engine::Node::Create("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::UiRect>()->Stretch();
        auto* o = engine::Node::Create("Label", canvas);
        o->Add<engine::UiRect>()->size = {width, 50};
        auto* t = o->Add<engine::Text>();
        t->fontSize = 10;
        t->text = text;
        return t;
    }
};

TEST_F(LabelMeasure, MeasuresAtTheWidthItsRectangleHasNow) {
    engine::Text* label = Label(50, "hello world");
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(*label), 2 * TextLayout::LineHeight(10));
    // No call tells the label of the change, so the height must be worked out from the rectangle
    // on each call. At 60 the 51 of text leaves 9 for the padding of both sides together.
    label->node()->Get<engine::UiRect>()->size.x = 60;
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(*label), TextLayout::LineHeight(10));
    label->wordWrap = false;
    // Narrower than either word, yet still one line, because wrapping is off.
    label->node()->Get<engine::UiRect>()->size.x = 10;
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(*label), TextLayout::LineHeight(10));
}

TEST_F(LabelMeasure, RichTextTagsTakeNoRoom) {
    // Just wide enough for the words and the padding at each side.
    engine::Text* label =
        Label(51 + 2 * TextLayout::LabelPadding(57, 10), "<b>hello</b> <color=#fff>world</color>");
    label->richText = true;
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(*label), TextLayout::LineHeight(10));
    label->richText = false;  // then the tags are text like any other
    // The tags' own glyphs now count towards the width, so the text no longer fits on one line.
    EXPECT_GT(TextLayout::PreferredHeight(*label), TextLayout::LineHeight(10));
}

}  // namespace
