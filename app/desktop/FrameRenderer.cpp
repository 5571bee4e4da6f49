/*
 * Composes a frame by painting over one framebuffer from back to front, so the order of the calls
 * in Render decides what covers what.
 */
#include "app/desktop/FrameRenderer.h"

#include "app/desktop/WeatherParticles.h"
#include "platform/engine/Time.h"

namespace desktop {

void FrameRenderer::SetLayers(std::vector<ScreenLayer*> above, std::vector<ScreenLayer*> below) {
    above_ = std::move(above);
    below_ = std::move(below);
}

const UiLayout& FrameRenderer::Render(Framebuffer& fb, const UiFeedback& feedback) {
    world_.Render(fb, ViewCamera::FromMain());
    PaintWeather(fb, engine::Time::GameTime());
    for (ScreenLayer* l : below_) l->Draw(fb, text_);
    layout_ = UiLayout::Build(fb.width(), fb.height());
    PaintWidgets(fb, layout_, text_, feedback);
    for (ScreenLayer* l : above_) l->Draw(fb, text_);
    // Refers to the member, so the next Render overwrites what the caller holds.
    return layout_;
}

}  // namespace desktop
