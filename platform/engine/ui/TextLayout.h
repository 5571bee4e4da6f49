#pragma once
// How much room a label's text takes. The metric is a fixed table of glyph advances in
// fractions of the font size, not a real font, so the headless engine, the tests and any
// front end break lines at exactly the same places.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Text;

class TextLayout {
  public:
    // Advance of one glyph (a Unicode code point), in canvas units.
    static float GlyphAdvance(char32_t glyph, int fontSize);
    static float LineHeight(int fontSize);
    // Width of one line of plain text.
    static float LineWidth(std::string_view line, int fontSize);

    // The lines the text is drawn in: broken at '\n', and with `wordWrap` also between words
    // so that no line is wider than `width`; a word wider than `width` alone is broken
    // between its glyphs. Spaces at a wrap point are dropped.
    static std::vector<std::string> Lines(std::string_view text, int fontSize, float width,
                                          bool wordWrap);
    static float PreferredHeight(std::string_view text, int fontSize, float width, bool wordWrap);
    // The label's height for the width its rectangle has now; rich-text tags take no room.
    static float PreferredHeight(const Text& label);

    // The text with the rich-text tags (<b>, <i>, <size=..>, <color=..> and their ends) removed.
    static std::string StripRichText(std::string_view text);
};

}  // namespace engine
