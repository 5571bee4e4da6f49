/*
 * Finds which node a screen point lands on and which objects should answer a click, a drag, a
 * press and a release there. HitTest first asks HitAt for the topmost graphic and climbs from it
 * to each target. If that gives no click, drag or press target, it looks for a small control close
 * by and asks again at that control's centre. The layout passed in must outlive the result, since
 * the hit points into its node list.
 */
#include "app/frontend/UiHitTest.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/PointerReceivers.h"
#include "platform/engine/ui/Widgets.h"

namespace frontend {

using namespace engine;

// Gives the first live component of type T in component order; a null node gives null.
template <class T>
T* HandlerOn(Node* o) {
    if (!o) return nullptr;
    for (auto& c : o->components())
        if (c->isLive())
            if (auto* h = dynamic_cast<T*>(c.get())) return h;
    return nullptr;
}
// The template's body is only in this source file, so each receiver type used from elsewhere needs
// its instantiation here, or linking fails.
template ClickReceiver* HandlerOn<ClickReceiver>(Node*);
template PressReceiver* HandlerOn<PressReceiver>(Node*);
template ReleaseReceiver* HandlerOn<ReleaseReceiver>(Node*);
template DragReceiver* HandlerOn<DragReceiver>(Node*);

namespace {

bool TakesPointer(Node* o) {
    if (auto* img = o->Get<Image>(); img && img->enabled() && img->takesPointer) return true;
    if (auto* t = o->Get<Text>(); t && t->enabled()) return true;
    if (auto* s = o->Get<Slider>(); s && s->enabled()) return true;
    if (auto* f = o->Get<InputField>(); f && f->enabled()) return true;
    return false;
}

// Climbs from `from` to the canvas's root, which is tested too, and stops there so that nothing
// above the canvas can answer.
template <class Pred>
Node* Up(Node* from, Node* canvasRoot, Pred pred) {
    for (Node* o = from; o; o = o->parent()) {
        if (pred(o)) return o;
        if (o == canvasRoot) break;
    }
    return nullptr;
}

// The smallest place a thumb can press, in dp (about 9 mm).
constexpr float kThumbDp = 48;

// Whether a press at `p` is near enough `r` to be meant for it: inside the rectangle grown
// to a thumb's size around its centre.
bool InThumbReach(const Rect& r, Vector2 p, float thumb) {
    // Each side grows by itself: with a 96 pixel thumb, a 200 x 40 button is tested as 200 x 96
    // about the same centre.
    float w = std::max(r.width, thumb), h = std::max(r.height, thumb);
    Vector2 c = r.center();
    return std::abs(p.x - c.x) <= w / 2 && std::abs(p.y - c.y) <= h / 2;
}

bool Pressable(Node* o) {
    return o->Get<Button>() || o->Get<InputField>();
}

UiHit HitAt(const UiLayout& layout, Vector2 p);

// A press that found nothing to press, beside a control drawn smaller than a thumb: the
// nearest such control it is within a thumb's reach of, where nothing covers it.
const UiNode* NearSmallControl(const UiLayout& layout, Vector2 p) {
    // Dp to pixels: at a density of 2 the thumb is 96 pixels.
    float thumb = kThumbDp * layout.density;
    const UiNode* best = nullptr;
    float bestDistance = 0;
    for (const UiNode& n : layout.nodes) {
        if (!n.blocksPointer || !n.interactable || n.alpha <= 0.01f || !Pressable(n.object))
            continue;
        // A control that is a thumb or more both ways gets no extra reach; one short side is
        // enough to qualify.
        if ((n.screen.width >= thumb && n.screen.height >= thumb) ||
            !InThumbReach(n.screen, p, thumb))
            continue;
        float d = (n.screen.center() - p).Magnitude();
        // Strictly nearer wins, so of two at equal distance the one lower in draw order is kept.
        if (best && d >= bestDistance) continue;
        // The control must win a hit at its own centre, so one hidden under a dialog is not
        // pressed through it. HitAt is used because HitTest would come back here.
        if (HitAt(layout, n.screen.center()).clickTarget != n.object) continue;
        best = &n;
        bestDistance = d;
    }
    return best;
}

UiHit HitAt(const UiLayout& layout, Vector2 p) {
    UiHit hit;
    // The list runs bottom first, so walking it backwards meets the topmost graphic first.
    for (auto it = layout.nodes.rbegin(); it != layout.nodes.rend(); ++it) {
        if (!it->blocksPointer || !it->screen.Contains(p) || !TakesPointer(it->object)) continue;
        hit.node = &*it;
        break;
    }
    if (!hit.node) return hit;
    Node* root = layout.canvases[static_cast<std::size_t>(hit.node->canvas)].object;
    Node* from = hit.node->object;
    hit.clickTarget = Up(from, root, [](Node* o) {
        return o->Get<Button>() || o->Get<InputField>() || HandlerOn<ClickReceiver>(o);
    });
    hit.dragTarget =
        Up(from, root, [](Node* o) { return o->Get<Slider>() || HandlerOn<DragReceiver>(o); });
    hit.downTarget = Up(from, root, [](Node* o) { return HandlerOn<PressReceiver>(o) != nullptr; });
    hit.upTarget = Up(from, root, [](Node* o) { return HandlerOn<ReleaseReceiver>(o) != nullptr; });
    return hit;
}

}  // namespace

UiHit HitTest(const UiLayout& layout, Vector2 p) {
    UiHit hit = HitAt(layout, p);
    if (hit.clickTarget || hit.dragTarget || hit.downTarget) return hit;
    if (const UiNode* near = NearSmallControl(layout, p))
        return HitAt(layout, near->screen.center());
    return hit;
}

}  // namespace frontend
