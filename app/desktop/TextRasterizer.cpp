/*
 * Draws labels without a font, as a row of solid cells, and removes rich-text markup from strings.
 * Both work in one pass over the bytes, and neither fails on unusual input.
 */
#include "app/desktop/TextRasterizer.h"

#include <algorithm>

namespace desktop {

// Lays the text on a single line whatever the wrap width. At size 20 the advance is 12, so a cell
// fills columns 1 to 10 and rows 5 to 17, which leaves a gap between neighbours; a space leaves
// its whole cell empty.
const TextMask& BlockTextRasterizer::Render(const std::string& utf8, int pixelSize,
                                            int /*wrapWidth*/) {
    int glyphs = 0;
    for (unsigned char c : utf8)
        if ((c & 0xc0) != 0x80) ++glyphs;  // count code points, not bytes
    int advance = std::max(1, pixelSize * 6 / 10);
    mask_.width = glyphs * advance;
    mask_.height = glyphs ? std::max(1, pixelSize) : 0;
    mask_.coverage.assign(static_cast<std::size_t>(mask_.width) * mask_.height, 0);
    int index = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xc0) == 0x80) continue;
        if (c != ' ')
            for (int y = mask_.height / 4; y < mask_.height * 9 / 10; ++y)
                for (int x = index * advance + advance / 8; x < (index + 1) * advance - advance / 8;
                     ++x)
                    mask_.coverage[static_cast<std::size_t>(y) * mask_.width + x] = 255;
        ++index;
    }
    return mask_;
}

// Drops a tag when the part before "=" is a known name, so "<color=#fff>" goes. Names are
// case-sensitive, and an unknown tag or a "<" without ">" stays as text.
std::string StripRichText(const std::string& text) {
    static const char* kTags[] = {"b",    "/b",    "i", "/i", "color", "/color",
                                  "size", "/size", "u", "/u", "s",     "/s"};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                std::string name = tag.substr(0, tag.find('='));
                bool known = std::any_of(std::begin(kTags), std::end(kTags),
                                         [&](const char* t) { return name == t; });
                if (known) {
                    // The loop's own increment then steps past the ">".
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace desktop
