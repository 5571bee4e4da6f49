#pragma once
// The window with an OpenGL ES 3.0 context, vsync on, that the frames are drawn into.
#include <memory>
#include <string>

struct SDL_Window;

namespace desktop {

class SdlWindow {
  public:
    // Starts SDL's video and opens a resizable window with its GL ES 3 context current;
    // nothing, with `error` set, when there is no display to open it on or no ES 3 driver.
    // SDL falls back to its offscreen driver when it finds no display; that counts as none
    // unless SDL_VIDEODRIVER names it.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           bool vsync, std::string& error);
    ~SdlWindow();

    // The drawable size in pixels.
    void Size(int& width, int& height) const;
    // Shows the frame drawn into the window's framebuffer.
    void Present();
    SDL_Window* handle() const { return window_; }

  private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace desktop
