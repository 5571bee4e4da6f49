#pragma once
// Paints a picture of the book into a box on screen, as large as its aspect lets it fit.
#include "app/frontend/render/ScreenPainter.h"
#include "platform/engine/ui/Picture.h"

namespace frontend {

// `tint` multiplies every shape's colour (a disabled or pressed button darkens its picture).
// Turned by `degrees` clockwise about the box's centre, triangles turn whole and the other
// shapes move round with their centres (right for round pictures, whose circles turn in place).
void PaintPicture(ScreenPainter& painter, const engine::Picture& picture, const engine::Rect& box,
                  engine::Color tint, float alpha, float degrees = 0);

}  // namespace frontend
