#pragma once
// Turns a label into a coverage mask. The desktop build renders DejaVu Sans through SDL_ttf;
// without a font file, BlockTextRasterizer stands in so labels still show where they are.
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

struct TextMask {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;  // width * height, row by row
};

class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    // The label at `pixelSize`, wrapped at `wrapWidth` pixels when it is > 0. The mask lives
    // until the next call that may evict it; an empty text gives an empty mask.
    virtual const TextMask& Render(const std::string& utf8, int pixelSize, int wrapWidth) = 0;
};

// One solid cell per character, at the font size's usual advance.
class BlockTextRasterizer : public TextRasterizer {
  public:
    const TextMask& Render(const std::string& utf8, int pixelSize, int wrapWidth) override;

  private:
    TextMask mask_;
};

// Rich-text tags (<b>, <color=#fff>, <size=40>, ...) are markup, not text.
std::string StripRichText(const std::string& text);

}  // namespace desktop
