#pragma once
// Something the front end draws over the world besides the game's canvases (on-screen driving
// controls below them; advert views above them) and that may take the pointer.
#include "app/frontend/render/ScreenPainter.h"
#include "platform/engine/Math.h"

namespace frontend {

class ScreenLayer {
  public:
    virtual ~ScreenLayer() = default;
    virtual void Draw(ScreenPainter& painter) = 0;
    // A pointer went down at `pos` (pixels); returning true keeps its moves and release here.
    virtual bool PointerDown(int /*id*/, engine::Vector2 /*pos*/) { return false; }
    virtual void PointerMove(int /*id*/, engine::Vector2 /*pos*/) {}
    virtual void PointerUp(int /*id*/, engine::Vector2 /*pos*/) {}
};

}  // namespace frontend
