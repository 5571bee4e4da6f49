#include "app/desktop/sdl/TtfTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "platform/engine/Log.h"

namespace desktop {

std::string TtfTextRasterizer::DefaultFontPath() {
    if (const char* env = std::getenv("TRUNDLO_FONT"); env && *env) return env;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<TtfTextRasterizer> TtfTextRasterizer::Open(const std::string& path,
                                                           std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("SDL_ttf did not start: ") + TTF_GetError();
        return nullptr;
    }
    std::unique_ptr<TtfTextRasterizer> r(new TtfTextRasterizer());
    r->path_ = path;
    if (!r->FontAt(24)) {
        error = "cannot open the font " + path + ": " + TTF_GetError();
        return nullptr;
    }
    return r;
}

TtfTextRasterizer::~TtfTextRasterizer() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TtfTextRasterizer::FontAt(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), pixelSize);
    if (f) fonts_[pixelSize] = f;
    return f;
}

const TextMask& TtfTextRasterizer::Render(const std::string& utf8, int pixelSize, int wrapWidth) {
    if (utf8.empty()) return empty_;
    auto key = std::make_tuple(utf8, pixelSize, wrapWidth);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (cache_.size() >= kCacheLimit) cache_.clear();  // labels change rarely; start over when full
    TextMask& mask = cache_[key];
    TTF_Font* font = FontAt(pixelSize);
    if (!font) return mask;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white,
                                                                    static_cast<Uint32>(wrapWidth))
                                   : TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
    if (!s) return mask;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return mask;
    mask.width = argb->w;
    mask.height = argb->h;
    mask.coverage.resize(static_cast<std::size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                    y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            mask.coverage[static_cast<std::size_t>(y) * argb->w + x] =
                static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return mask;
}

std::unique_ptr<TextRasterizer> OpenTextRasterizer() {
    std::string error;
    if (auto ttf = TtfTextRasterizer::Open(TtfTextRasterizer::DefaultFontPath(), error)) return ttf;
    engine::Log::Warning("No font (" + error + "): labels are drawn as blocks.");
    return std::make_unique<BlockTextRasterizer>();
}

}  // namespace desktop
