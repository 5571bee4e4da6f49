#include "platform/engine/ui/UiRect.h"

#include "platform/engine/Node.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

Rect UiRect::RectIn(const Rect& p) const {
    float minX = p.x + p.width * anchorMin.x, maxX = p.x + p.width * anchorMax.x;
    float minY = p.y + p.height * anchorMin.y, maxY = p.y + p.height * anchorMax.y;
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
    if (Canvas* c = node()->Get<Canvas>()) {
        return {0, 0, c->referenceResolution.x, c->referenceResolution.y};
    }
    if (!parent) return RectIn({0, 0, 1920, 1080});
    if (auto* prt = parent->Get<UiRect>())
        parentRect = prt->CanvasRect();
    else if (Canvas* c = parent->Get<Canvas>())
        parentRect = {0, 0, c->referenceResolution.x, c->referenceResolution.y};
    else
        parentRect = {0, 0, 1920, 1080};
    return RectIn(parentRect);
}

}  // namespace engine
