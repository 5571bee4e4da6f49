/*
 * Resolves a widget's rectangle in canvas units by recursion. CanvasRect climbs the parents until
 * it meets a canvas, an object without a RectTransform or the top, and RectIn then places each
 * child in turn on the way back. Nothing is cached, so a changed anchor or scale shows in the next
 * call.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

Rect RectTransform::RectIn(const Rect& p) const {
    float minX = p.x + p.width * anchorMin.x, maxX = p.x + p.width * anchorMax.x;
    float minY = p.y + p.height * anchorMin.y, maxY = p.y + p.height * anchorMax.y;
    // Scale applies to sizeDelta alone, not to the span between the anchors, so a stretched widget
    // with sizeDelta 0 keeps its parent's size at any scale.
    float w = (maxX - minX) + sizeDelta.x * localScaleFactor(true);
    float h = (maxY - minY) + sizeDelta.y * localScaleFactor(false);
    float px = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    float py = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

float RectTransform::localScaleFactor(bool x) const {
    Vector3 s = gameObject()->transform().localScale;
    return x ? s.x : s.y;
}

Rect RectTransform::CanvasRect() const {
    GameObject* parent = gameObject()->parent();
    Rect parentRect;
    if (Canvas* c = gameObject()->GetComponent<Canvas>()) {
        return {0, 0, c->referenceResolution.x, c->referenceResolution.y};
    }
    if (!parent) return RectIn({0, 0, 1920, 1080});
    if (auto* prt = parent->GetComponent<RectTransform>())
        parentRect = prt->CanvasRect();
    else if (Canvas* c = parent->GetComponent<Canvas>())
        parentRect = {0, 0, c->referenceResolution.x, c->referenceResolution.y};
    else
        parentRect = {0, 0, 1920, 1080};
    return RectIn(parentRect);
}

}  // namespace engine
