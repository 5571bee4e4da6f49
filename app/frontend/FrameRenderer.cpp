#include "app/frontend/FrameRenderer.h"

namespace frontend {

void FrameRenderer::SetLayers(std::vector<ScreenLayer*> above, std::vector<ScreenLayer*> below) {
    above_ = std::move(above);
    below_ = std::move(below);
}

const UiLayout& FrameRenderer::Render(const ScreenShape& screen, const UiFeedback& feedback) {
    // The host may have drawn too (a page's canvas, a window's own clear) since the last frame.
    gl_.Forget();
    world_.Render(ViewCamera::FromMain(), screen.width, screen.height);
    painter_.Begin(screen.width, screen.height);
    for (ScreenLayer* l : below_) l->Draw(painter_);
    layout_.Rebuild(screen);
    // The game measures its labels in the font and at the scale they are drawn in.
    if (!layout_.canvases.empty()) {
        float scale = layout_.canvases.front().scale;
        if (fontLoan_)
            fontLoan_->SetScale(scale);
        else
            fontLoan_.emplace(painter_.glyphMetrics(), scale);
    }
    PaintWidgets(painter_, layout_, feedback);
    for (ScreenLayer* l : above_) l->Draw(painter_);
    painter_.End();
    return layout_;
}

}  // namespace frontend
