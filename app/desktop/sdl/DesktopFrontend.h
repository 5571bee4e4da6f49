#pragma once
// The front end between SDL and the engine: turns SDL's events into pointer routing, text
// editing, keys, touches and focus; feeds the driving controls into Input each frame; plays
// the sources' sounds; renders the frame. It reads engine state and feeds input, nothing more.
#include <memory>

#include "app/frontend/FrameRenderer.h"
#include "app/frontend/FrontEnd.h"

union SDL_Event;
struct _SDL_GameController;

namespace desktop {

class DesktopFrontend {
  public:
    // The scene whose frames show the driving controls.
    static constexpr int kGameplayScene = 2;

    // `audio` may be null (screenshots, benchmarks): then nothing is played.
    DesktopFrontend(std::unique_ptr<frontend::TextRasterizer> text, frontend::AudioSink* audio);
    ~DesktopFrontend();

    // The window's size in its own coordinates and in pixels (they differ on high-DPI screens).
    void SetScreen(int windowW, int windowH, int pixelW, int pixelH);
    // Handles one event; returns false for a request to close the window.
    bool HandleEvent(const SDL_Event& e);
    // Before the world steps: controls, axes, keys and touches into Input.
    void BeforeStep(float realDt);
    // After the world stepped: sounds.
    void AfterStep();
    // Renders the frame at the pixel size into the bound framebuffer (GL must be current).
    const frontend::UiLayout& Render();
    const frontend::FrameRenderer* renderer() const { return renderer_.get(); }

    frontend::PointerRouter& router() { return core_.router(); }
    bool wantsTextInput() const { return core_.editing(); }

  private:
    engine::Vector2 ToPixels(float x, float y) const;
    void OpenController();

    std::unique_ptr<frontend::TextRasterizer> text_;
    frontend::FrontEnd core_;
    std::unique_ptr<frontend::FrameRenderer>
        renderer_;  // made at the first frame, once GL is there
    frontend::PadState pad_;
    _SDL_GameController* controller_ = nullptr;
    int windowW_ = 1280, windowH_ = 720, pixelW_ = 1280, pixelH_ = 720;
    bool mouseInside_ = false;
};

}  // namespace desktop
