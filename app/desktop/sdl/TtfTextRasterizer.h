#pragma once
// Glyphs in DejaVu Sans through SDL_ttf, one font object per size. The glyph atlas keeps what
// it renders, so nothing is cached here.
#include <map>
#include <memory>
#include <string>

#include "app/frontend/text/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace desktop {

class TtfTextRasterizer : public frontend::TextRasterizer {
  public:
    // $TRUNDLO_FONT, else Debian's DejaVu Sans.
    static std::string DefaultFontPath();
    // Nothing (with `error` set) when SDL_ttf cannot start or the font cannot be opened.
    static std::unique_ptr<TtfTextRasterizer> Open(const std::string& path, std::string& error);
    ~TtfTextRasterizer() override;

    frontend::FontMetrics Metrics(int pixelSize) override;
    const frontend::GlyphMask& Glyph(char32_t codePoint, int pixelSize) override;
    float Kerning(char32_t left, char32_t right, int pixelSize) override;

  private:
    TtfTextRasterizer() = default;
    TTF_Font* FontAt(int pixelSize);

    std::string path_;
    std::map<int, TTF_Font*> fonts_;
    frontend::GlyphMask glyph_;
};

// The font, or block letters with one log line when there is none.
std::unique_ptr<frontend::TextRasterizer> OpenTextRasterizer();

}  // namespace desktop
