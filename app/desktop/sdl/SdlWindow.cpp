#include "app/desktop/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>

namespace desktop {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height,
                                           bool vsync, bool offscreen, std::string& error) {
    if (offscreen) {
        // The frame is drawn in software already: no GL driver is needed to copy it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!offscreen && (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display found, only SDL's " + driver + " video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!offscreen)
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!w->renderer_)
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, flags | SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    return w;
}

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::Size(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
        SDL_GetWindowSize(window_, &width, &height);
}

bool SdlWindow::Present(const Framebuffer& fb, Framebuffer* readBack) {
    if (!texture_ || textureW_ != fb.width() || textureH_ != fb.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, fb.width(), fb.height());
        textureW_ = fb.width();
        textureH_ = fb.height();
        if (!texture_) return false;
    }
    if (SDL_UpdateTexture(texture_, nullptr, fb.data(),
                          fb.width() * static_cast<int>(sizeof(Pixel))) != 0)
        return false;
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    bool ok = true;
    if (readBack) {
        // Before the present: the back buffer's content is undefined after it.
        int w = 0, h = 0;
        Size(w, h);
        readBack->Resize(w, h);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack->data(),
                                  w * static_cast<int>(sizeof(Pixel))) == 0;
    }
    SDL_RenderPresent(renderer_);
    return ok;
}

}  // namespace desktop
