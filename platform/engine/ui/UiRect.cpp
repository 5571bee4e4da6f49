/*
 * Works out where a widget stands by climbing its parents until a canvas, or a default 1920 by
 * 1080 area, gives a rectangle to start from, then applying each widget's layout on the way back
 * down. Nothing is cached, so a change to a parent shows in the next call.
 */
#include "platform/engine/ui/UiRect.h"

#include "platform/engine/Node.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasArea.h"

namespace engine {

Rect UiRect::RectIn(const Rect& p) const {
    if (placedAtPosition) {
        Vector3 at = node()->transform().position();
        float w = size.x * localScaleFactor(true), h = size.y * localScaleFactor(false);
        return {at.x - w * pivot.x, at.y - h * pivot.y, w, h};
    }
    float minX = p.x + p.width * anchorMin.x, maxX = p.x + p.width * anchorMax.x;
    float minY = p.y + p.height * anchorMin.y, maxY = p.y + p.height * anchorMax.y;
    // The node's scale applies to `size` only, not to the span between the anchors. Stretched over
    // a parent 1000 wide with size.x -40, scale 1 and a centred pivot, the widget is 960 wide and
    // starts at 20.
    float w = (maxX - minX) + size.x * localScaleFactor(true);
    float h = (maxY - minY) + size.y * localScaleFactor(false);
    float px = minX + (maxX - minX) * pivot.x + offset.x;
    float py = minY + (maxY - minY) * pivot.y + offset.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

float UiRect::localScaleFactor(bool x) const {
    Vector3 s = node()->transform().localScale();
    return x ? s.x : s.y;
}

Rect UiRect::CanvasRect() const {
    Node* parent = node()->parent();
    Rect parentRect;
    // A node that carries the canvas itself fills it, whatever its own anchors say.
    if (Canvas* c = node()->Get<Canvas>()) {
        Vector2 size = CanvasSize(*c);
        return {0, 0, size.x, size.y};
    }
    if (!parent) return RectIn({0, 0, 1920, 1080});
    if (Canvas* c = parent->Get<Canvas>()) {
        Vector2 size = CanvasSize(*c);
        parentRect = {0, 0, size.x, size.y};
    } else if (auto* prt = parent->Get<UiRect>())
        parentRect = prt->CanvasRect();
    else
        parentRect = {0, 0, 1920, 1080};
    return RectIn(parentRect);
}

Vector3 ScreenPlace(const Node& node) {
    if (auto* rt = node.Get<UiRect>()) {
        Rect r = rt->CanvasRect();
        return {r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y, 0};
    }
    return node.transform().position();
}

}  // namespace engine
