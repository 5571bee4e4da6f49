#pragma once
// Text as every label is laid out, headless or drawn: UTF-8 decoded strictly, rich-text tags
// taking no room, lines broken at newlines and between words by one line breaker over a font's
// metrics. The engine sizes boxes to their labels from these lines and a front end draws the
// glyphs on the same lines, so a box holds exactly the lines drawn in it.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/TextMetrics.h"

namespace engine {

class Text;

inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

struct LineBreaking {
    int size = 0;           // font size, in the metrics' units
    float width = kNoWrap;  // lines wrap past it
    bool richText = false;  // tags are markup and take no room
};

struct TextLine {
    std::size_t begin = 0, end = 0;  // the bytes that show, with any tags among them
    std::size_t next = 0;            // where the next line begins
    float width = 0;                 // kerning included, tags taking none
};

class TextLayout {
  public:
    // The line that starts at `start`: up to a newline; or, where a glyph would reach past the
    // width, up to the last space before it (the spaces there do not show), or up to that glyph
    // when the line has no space. A line breaks only after its first glyph that is not a space,
    // so it always holds one. The last line ends at the text's end. Its width ends at its last
    // glyph that is not a space, so trailing spaces neither widen nor shift it. Allocates
    // nothing.
    static TextLine NextLine(std::string_view text, std::size_t start, const LineBreaking& breaking,
                             TextMetrics& metrics);
    // How many lines NextLine makes of the text; none of no text.
    static int LineCount(std::string_view text, const LineBreaking& breaking, TextMetrics& metrics);
    // From the top of the first of `lines` lines to the bottom of the last.
    static float Height(int lines, int size, TextMetrics& metrics);

    // The room a label keeps clear at each side of its box, so no glyph touches the edge of its
    // button: a share of the glyphs' size, and of a narrow box's width. In the font's units.
    static float LabelPadding(float width, int size);
    // Where a label's lines wrap: at its width when it wraps and holds more than one word;
    // a single word runs over its box rather than being cut in two.
    static float LabelWrapWidth(std::string_view text, float width, bool wordWrap);
    // The label's height in canvas units, for the width its rectangle has now less the
    // padding, in the font the engine measures with (FontLoan).
    static float PreferredHeight(const Text& label);

    // With the fixed table, in canvas units: what the headless engine measures with.
    static float LineHeight(int fontSize);
    static float LineWidth(std::string_view line, int fontSize);
    // The lines' text; with `wordWrap` off only newlines break lines.
    static std::vector<std::string> Lines(std::string_view text, int fontSize, float width,
                                          bool wordWrap);
    static float PreferredHeight(std::string_view text, int fontSize, float width, bool wordWrap);

    // How many bytes the rich-text tag at `at` takes (<b>, <i>, <u>, <s>, <size=..>,
    // <color=..> and their ends), or 0 where none starts: any other '<' is text.
    static std::size_t RichTextTagLength(std::string_view text, std::size_t at);
    // The text with its rich-text tags taken out.
    static std::string StripRichText(std::string_view text);
};

}  // namespace engine
