#pragma once
// One frame as the player sees it, bottom to top: the sky, the world and its weather from the
// active camera, the layers below the canvases (driving controls), every canvas in sorting
// order, then the layers above them (advert views). Draws through OpenGL ES 3 into the frame's
// target (the window's framebuffer, or an offscreen one bound for it); every piece of GL state
// it needs goes through one GlState that the world and the interface share.
#include <optional>
#include <vector>

#include "app/frontend/ScreenLayer.h"
#include "app/frontend/UiLayout.h"
#include "app/frontend/WidgetPainter.h"
#include "app/frontend/render/ScreenPainter.h"
#include "app/frontend/render/WorldRenderer.h"
#include "app/frontend/text/TextRasterizer.h"
#include "platform/engine/ui/TextMetrics.h"

namespace frontend {

class FrameRenderer {
  public:
    // Needs a current GL ES 3 context for its whole life.
    explicit FrameRenderer(TextRasterizer& text) : world_(gl_), painter_(text, gl_) {}
    void SetLayers(std::vector<ScreenLayer*> above, std::vector<ScreenLayer*> below);
    // Renders a frame of the screen's size and returns the layout that was drawn.
    const UiLayout& Render(const ScreenShape& screen, const UiFeedback& feedback = {});
    const UiLayout& Render(int width, int height, const UiFeedback& feedback = {}) {
        return Render(ScreenShape{width, height}, feedback);
    }
    const WorldRenderer& world() const { return world_; }
    // Draw calls of the last frame, the world's and the interface's.
    long drawCalls() const { return world_.drawCalls() + painter_.drawCalls(); }

  private:
    GlState gl_;
    WorldRenderer world_;
    ScreenPainter painter_;
    UiLayout layout_;
    std::optional<engine::FontLoan> fontLoan_;  // from the first frame, once the scale is known
    std::vector<ScreenLayer*> above_, below_;
};

}  // namespace frontend
