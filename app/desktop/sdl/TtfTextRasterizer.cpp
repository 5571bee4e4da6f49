/*
 * Loads one TTF font at whichever pixel sizes are asked for and turns characters into coverage
 * masks cropped to their ink. Open tries the font before handing out an object, and
 * OpenTextRasterizer falls back to block letters when that fails. Metrics, Glyph and Kerning get
 * their font from FontAt and return empty or zero results if a size will not open.
 */
#include "app/desktop/sdl/TtfTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "platform/engine/Log.h"

namespace desktop {

// A variable that is set but empty counts as unset.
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
    // Loading one size now makes a bad path fail here, with its reason, and not at the first label
    // drawn. The font stays in fonts_ for later use at size 24.
    if (!r->FontAt(24)) {
        error = "cannot open the font " + path + ": " + TTF_GetError();
        return nullptr;
    }
    return r;
}

// Fonts must be closed before TTF_Quit, so this object has to go before whatever shuts SDL_ttf
// down.
TtfTextRasterizer::~TtfTextRasterizer() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

// Only fonts that opened are stored, so a size that failed is tried again on the next call.
TTF_Font* TtfTextRasterizer::FontAt(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), pixelSize);
    if (f) fonts_[pixelSize] = f;
    return f;
}

frontend::FontMetrics TtfTextRasterizer::Metrics(int pixelSize) {
    TTF_Font* font = FontAt(pixelSize);
    if (!font) return {};
    // SDL_ttf gives the descent as a negative offset from the baseline; it is negated into a
    // distance, -5 becoming 5.
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

// The result lives in glyph_, which the next call overwrites, so the caller must use or copy it
// before asking for another glyph.
const frontend::GlyphMask& TtfTextRasterizer::Glyph(char32_t codePoint, int pixelSize) {
    glyph_ = {};
    TTF_Font* font = FontAt(pixelSize);
    if (!font) return glyph_;
    // Characters the font lacks are drawn as the Unicode replacement character.
    Uint32 ch = TTF_GlyphIsProvided32(font, codePoint) ? codePoint : 0xfffd;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, ch, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph_;
    glyph_.advance = static_cast<float>(advance);
    // A space or newline has no ink to render, but its advance is already set, so the pen still
    // moves.
    if (ch == '\n' || ch == ' ') return glyph_;
    // The glyph comes as a cell one line high, its left edge at the pen or at the glyph's left
    // when that reaches behind the pen, its top at the font's ascent: keep only the inked part.
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, ch, white);
    if (!s) return glyph_;
    // Converting to ARGB8888 fixes the layout, so alpha is the top byte of each 32-bit pixel
    // whatever format SDL_ttf returned.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return glyph_;
    SDL_LockSurface(argb);
    auto alpha = [&](int x, int y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                    y * argb->pitch);
        return static_cast<uint8_t>(row[x] >> 24);
    };
    // The box starts inside out, so the first inked pixel sets all four sides. With no ink x1
    // stays -1, the block below is skipped and the mask stays empty with its advance.
    int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= x0) {
        glyph_.width = x1 - x0 + 1;
        glyph_.height = y1 - y0 + 1;
        // With minX = 3 the cell starts at the pen and ink is found at x0 = 3, so left is 3. With
        // minX = -2 the cell itself starts 2 behind the pen and x0 is 0, so left is -2. The top is
        // measured up from the baseline: ascent 22 with ink from row 5 gives 17.
        glyph_.left = std::min(0, minX) + x0;
        glyph_.top = TTF_FontAscent(font) - y0;
        glyph_.coverage.resize(static_cast<std::size_t>(glyph_.width) * glyph_.height);
        for (int y = 0; y < glyph_.height; ++y)
            for (int x = 0; x < glyph_.width; ++x)
                glyph_.coverage[static_cast<std::size_t>(y) * glyph_.width + x] =
                    alpha(x0 + x, y0 + y);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return glyph_;
}

float TtfTextRasterizer::Kerning(char32_t left, char32_t right, int pixelSize) {
    TTF_Font* font = FontAt(pixelSize);
    return font ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left, right)) : 0;
}

// Does not return null, so callers need no check of their own.
std::unique_ptr<frontend::TextRasterizer> OpenTextRasterizer() {
    std::string error;
    if (auto ttf = TtfTextRasterizer::Open(TtfTextRasterizer::DefaultFontPath(), error)) return ttf;
    engine::Log::Warning("No font (" + error + "): labels are drawn as blocks.");
    return std::make_unique<frontend::BlockTextRasterizer>();
}

}  // namespace desktop
