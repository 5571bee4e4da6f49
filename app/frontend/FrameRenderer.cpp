#include "app/frontend/FrameRenderer.h"

namespace desktop {

void FrameRenderer::SetLayers(std::vector<ScreenLayer*> above, std::vector<ScreenLayer*> below) {
    above_ = std::move(above);
    below_ = std::move(below);
}

const UiLayout& FrameRenderer::Render(const ScreenShape& screen, const UiFeedback& feedback) {
    world_.Render(ViewCamera::FromMain(), screen.width, screen.height);
    painter_.Begin(screen.width, screen.height);
    for (ScreenLayer* l : below_) l->Draw(painter_);
    layout_.Rebuild(screen);
    PaintWidgets(painter_, layout_, feedback);
    for (ScreenLayer* l : above_) l->Draw(painter_);
    painter_.End();
    return layout_;
}

}  // namespace desktop
