#pragma once
// The window and how a finished frame reaches it (or is read back for a screenshot).
#include <memory>
#include <string>

#include "app/desktop/Framebuffer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace desktop {

class SdlWindow {
  public:
    // Starts SDL's video and opens a resizable window; nothing, with `error` set, when there
    // is no display to open it on. SDL falls back to its offscreen driver when it finds no
    // display; that counts as none unless `offscreen` asks for it (or SDL_VIDEODRIVER names it).
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           bool vsync, bool offscreen, std::string& error);
    ~SdlWindow();

    // The drawable size in pixels.
    void Size(int& width, int& height) const;
    // Shows the frame; with `readBack`, also reads what the window shows, as the screen would.
    bool Present(const Framebuffer& fb, Framebuffer* readBack = nullptr);
    SDL_Window* handle() const { return window_; }

  private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
};

}  // namespace desktop
