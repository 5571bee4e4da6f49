/*
 * Works out a canvas's size from its reference and from a pixel area read through one shared
 * callback. CanvasSize calls that callback afresh each time, so no size is cached here.
 */
#include "platform/engine/ui/CanvasArea.h"

#include <algorithm>

#include "platform/engine/ui/Canvas.h"

namespace engine {

namespace {
std::function<Vector2()>& AreaSource() {
    static std::function<Vector2()> source;
    return source;
}

Vector2 Reference(const Canvas& c) {
    Vector2 ref = c.referenceResolution;
    if (ref.x <= 0 || ref.y <= 0) ref = {1920, 1080};
    return ref;
}
}  // namespace

CanvasFit FitCanvas(Vector2 reference, Vector2 areaPixels) {
    if (reference.x <= 0 || reference.y <= 0) reference = {1920, 1080};
    // The tighter side sets the scale: 1920x1080 in 2400x1080 gives min(1.25, 1) = 1 and a size of
    // 2400x1080.
    float scale = std::min(areaPixels.x / reference.x, areaPixels.y / reference.y);
    // Negated so that a NaN scale is caught along with zero and negatives, before the division.
    if (!(scale > 0)) return {0, reference};
    return {scale, {areaPixels.x / scale, areaPixels.y / scale}};
}

void SetCanvasAreaSource(std::function<Vector2()> areaPixels) {
    AreaSource() = std::move(areaPixels);
}

Vector2 CanvasSize(const Canvas& canvas) {
    Vector2 ref = Reference(canvas);
    if (canvas.space == CanvasSpace::World || !AreaSource()) return ref;
    return FitCanvas(ref, AreaSource()()).size;
}

}  // namespace engine
