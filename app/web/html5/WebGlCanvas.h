#pragma once
// The page canvas's WebGL 2 context (OpenGL ES 3.0), drawn by the renderer the desktop uses.
#include <memory>
#include <string>
#include <vector>

#include "app/frontend/FrameRenderer.h"
#include "app/frontend/text/TextRasterizer.h"
#include "app/web/CanvasRenderer.h"

namespace web {

// The GPU's name as the browser tells it ("" without WebGL 2).
std::string PageGpu();

class WebGlCanvas : public CanvasRenderer {
  public:
    // Nothing when the browser has no WebGL 2 (the page then plays without pictures).
    // `multisampling`: 0 off, 1 on, -1 as the device affords it.
    static std::unique_ptr<WebGlCanvas> Open(std::unique_ptr<frontend::TextRasterizer> text,
                                             int multisampling);
    // The canvas's context, made current; 0 or less when the browser has none.
    static int OpenContext(int multisampling);
    void SetLayers(std::vector<frontend::ScreenLayer*> above,
                   std::vector<frontend::ScreenLayer*> below) override;
    void Draw(const frontend::ScreenShape& screen, const frontend::UiFeedback& feedback) override;

  private:
    WebGlCanvas(int context, std::unique_ptr<frontend::TextRasterizer> text);
    int context_;
    std::unique_ptr<frontend::TextRasterizer> text_;
    frontend::FrameRenderer renderer_;  // after text_, which it draws labels with
};

}  // namespace web
