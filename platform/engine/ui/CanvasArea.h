#pragma once
// How big a screen-space canvas is in its own units. The shorter side of the screen area the
// canvas is laid out in (the safe area a front end leaves) fits the reference size and the longer
// side gains units, so a canvas on a wide phone is wider than its reference. A box sized to "the
// canvas's width" reads this, not the reference, or it would shrink on every wide screen.
#include <functional>

#include "platform/engine/Math.h"

namespace engine {

class Canvas;

struct CanvasFit {
    float scale = 0;  // pixels per canvas unit; 0 when the area is empty
    Vector2 size;     // canvas units
};

// A canvas of `reference` units in an area of `areaPixels`.
CanvasFit FitCanvas(Vector2 reference, Vector2 areaPixels);

// The area, in pixels, a front end lays screen-space canvases out in, asked when it is needed (the
// banners that shape it come and go between frames). Empty: no front end, the reference holds.
void SetCanvasAreaSource(std::function<Vector2()> areaPixels);

// The canvas's size in its units as it is laid out now.
Vector2 CanvasSize(const Canvas& canvas);

}  // namespace engine
