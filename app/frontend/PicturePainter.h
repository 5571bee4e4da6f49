#pragma once
// Paints a picture of the book into a box on screen, as large as its aspect lets it fit.
#include "app/frontend/render/ScreenPainter.h"
#include "platform/engine/ui/Picture.h"

namespace frontend {

// `tint` multiplies every shape's colour (a disabled or pressed button darkens its picture).
void PaintPicture(ScreenPainter& painter, const engine::Picture& picture, const engine::Rect& box,
                  engine::Color tint, float alpha);

}  // namespace frontend
