#include "app/frontend/FrameRenderer.h"

namespace desktop {

void FrameRenderer::SetLayers(std::vector<ScreenLayer*> above, std::vector<ScreenLayer*> below) {
    above_ = std::move(above);
    below_ = std::move(below);
}

const UiLayout& FrameRenderer::Render(int width, int height, const UiFeedback& feedback) {
    // The host may have drawn too (a page's canvas, a window's own clear) since the last frame.
    gl_.Forget();
    world_.Render(ViewCamera::FromMain(), width, height);
    painter_.Begin(width, height);
    for (ScreenLayer* l : below_) l->Draw(painter_);
    layout_.Rebuild(width, height);
    PaintWidgets(painter_, layout_, feedback);
    for (ScreenLayer* l : above_) l->Draw(painter_);
    painter_.End();
    return layout_;
}

}  // namespace desktop
