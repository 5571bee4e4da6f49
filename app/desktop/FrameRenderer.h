#pragma once
// One frame as the player sees it, bottom to top: the sky and the world from the active
// camera, the weather, the layers below the canvases (driving controls), every canvas in
// sorting order, then the layers above them (advert views).
#include <vector>

#include "app/desktop/Framebuffer.h"
#include "app/desktop/ScreenLayer.h"
#include "app/desktop/TextRasterizer.h"
#include "app/desktop/UiLayout.h"
#include "app/desktop/WidgetPainter.h"
#include "app/desktop/WorldRenderer.h"

namespace desktop {

class FrameRenderer {
  public:
    explicit FrameRenderer(TextRasterizer& text) : text_(text) {}
    void SetLayers(std::vector<ScreenLayer*> above, std::vector<ScreenLayer*> below);
    // Renders into `fb` at its size and returns the layout that was drawn.
    const UiLayout& Render(Framebuffer& fb, const UiFeedback& feedback = {});
    const WorldRenderer& world() const { return world_; }

  private:
    TextRasterizer& text_;
    WorldRenderer world_;
    UiLayout layout_;
    std::vector<ScreenLayer*> above_, below_;
};

}  // namespace desktop
