#pragma once
// The page canvas's WebGL 2 context (OpenGL ES 3.0). The renderer the desktop shares draws
// through it; until that renderer is linked here, a frame is the clear colour alone.
#include "app/web/CanvasRenderer.h"

namespace web {

class WebGlCanvas : public CanvasRenderer {
  public:
    // Nothing when the browser has no WebGL 2 (the page then plays without pictures).
    static std::unique_ptr<WebGlCanvas> Open();
    void Draw(int pixelW, int pixelH, const desktop::UiFeedback& feedback) override;

  private:
    explicit WebGlCanvas(int context) : context_(context) {}
    int context_;
};

}  // namespace web
