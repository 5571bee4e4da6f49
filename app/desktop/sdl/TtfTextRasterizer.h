#pragma once
// Labels in DejaVu Sans through SDL_ttf, cached by text and size since the same labels are
// drawn every frame.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "app/desktop/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace desktop {

class TtfTextRasterizer : public TextRasterizer {
  public:
    static constexpr std::size_t kCacheLimit = 512;
    // $TRUNDLO_FONT, else Debian's DejaVu Sans.
    static std::string DefaultFontPath();
    // Nothing (with `error` set) when SDL_ttf cannot start or the font cannot be opened.
    static std::unique_ptr<TtfTextRasterizer> Open(const std::string& path, std::string& error);
    ~TtfTextRasterizer() override;

    const TextMask& Render(const std::string& utf8, int pixelSize, int wrapWidth) override;

  private:
    TtfTextRasterizer() = default;
    TTF_Font* FontAt(int pixelSize);

    std::string path_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int>, TextMask> cache_;
    TextMask empty_;
};

// The font, or block letters with one log line when there is none.
std::unique_ptr<TextRasterizer> OpenTextRasterizer();

}  // namespace desktop
