#pragma once
// The front end between the page and the engine: the browser's mouse, touch, keyboard, focus
// and visibility events become pointer routing, text editing, keys and touches, as the
// desktop's window events do; once a frame it feeds the driving controls into Input and hands
// the frame to the renderer. It reads engine state and feeds input, nothing more.
#include <cstdint>
#include <memory>
#include <string>

#include "app/frontend/FrontEnd.h"
#include "app/web/CanvasRenderer.h"

namespace web {

class PageFrontend {
  public:
    // `renderer` and `audio` may be null (a browser without WebGL 2 or Web Audio).
    PageFrontend(std::unique_ptr<CanvasRenderer> renderer,
                 std::unique_ptr<frontend::AudioSink> audio);

    // Listens to the canvas, the window and the document.
    void Listen();
    // Matches the canvas's pixels to its size on the page times the device's pixel ratio.
    void FitCanvas();
    // Before the world steps: controls, axes, keys and touches into Input.
    void BeforeStep(float realDt);
    // After the world stepped: sounds.
    void AfterStep();
    // The frame.
    void Draw();

    // Where the object at `path` is on the page, for page scripts that press it as a player
    // would: JSON with "live", its centre "x", "y" and "width", "height" in page pixels, and
    // "hit", the name of the topmost graphic a press at its centre meets ("" when none).
    std::string Locate(const std::string& path) const;

    // What a player can press now and the banners drawn, in page pixels: JSON with "controls",
    // each a "name" and its "x", "y", "width", "height", and "banners", each a rectangle.
    std::string Pressables() const;

    // What steers in tilt mode this frame, -1 .. 1.
    float tilt() const { return tilt_; }
    int pixelWidth() const { return core_.pixelWidth(); }
    int pixelHeight() const { return core_.pixelHeight(); }
    bool hasRenderer() const { return renderer_ != nullptr; }

    // From the page's event handlers (public for the C callbacks html5 calls).
    void Mouse(int kind, float cssX, float cssY);  // kind: 0 down, 1 move, 2 up
    void Touch(int kind, int64_t touchId, float cssX, float cssY);
    bool Key(bool down, bool repeat, const std::string& key, const std::string& code);
    void TypeText(const std::string& utf8);
    // A phone's Back: the back key, unless a field is being typed into (then it ends typing).
    void Back();
    void EraseText();
    void FocusChanged(bool focused);
    // The motion sensor's acceleration with gravity along the device's x and y.
    void Motion(double gx, double gy);

  private:
    engine::Vector2 ToPixels(float cssX, float cssY) const;
    // Shows or hides the page's text box as a field starts or stops being typed into; called
    // from the press that opened the field too, as a phone shows its keyboard only from one.
    void SyncTextEntry();
    // The first connected controller in the standard layout, or nothing held.
    frontend::PadState SampleGamepad();

    std::unique_ptr<CanvasRenderer> renderer_;
    std::unique_ptr<frontend::AudioSink> audio_;
    frontend::FrontEnd core_;  // after audio_, which it plays on
    double cssW_ = 1280, cssH_ = 720;
    bool mouseSeen_ = false;
    bool focused_ = true;
    bool typing_ = false;
    bool gamepadNamed_ = false;
    bool hasMotion_ = false;  // a phone's sensor has reported; its tilt then steers
    float deviceTilt_ = 0, tilt_ = 0;
};

}  // namespace web
