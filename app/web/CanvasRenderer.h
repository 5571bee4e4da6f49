#pragma once
// What draws one frame into the page's canvas: the world, the game's canvases and the layers
// the front end adds (driving controls below them, advert views above them). The page calls
// it once an animation frame, after the world stepped.
#include <vector>

#include "app/frontend/ScreenLayer.h"
#include "app/frontend/ScreenShape.h"
#include "app/frontend/WidgetPainter.h"

namespace web {

class CanvasRenderer {
  public:
    virtual ~CanvasRenderer() = default;
    // The front end's layers, drawn above and below the game's canvases; they outlive this.
    virtual void SetLayers(std::vector<frontend::ScreenLayer*> above,
                           std::vector<frontend::ScreenLayer*> below) = 0;
    // `screen` is the canvas in device pixels; `feedback` the held button and the field being
    // typed into.
    virtual void Draw(const frontend::ScreenShape& screen,
                      const frontend::UiFeedback& feedback) = 0;
};

}  // namespace web
