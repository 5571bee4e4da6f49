#include "app/frontend/UiHitTest.h"

#include "platform/engine/ui/PointerReceivers.h"
#include "platform/engine/ui/Widgets.h"

namespace frontend {

using namespace engine;

template <class T>
T* HandlerOn(Node* o) {
    if (!o) return nullptr;
    for (auto& c : o->components())
        if (c->isLive())
            if (auto* h = dynamic_cast<T*>(c.get())) return h;
    return nullptr;
}
template ClickReceiver* HandlerOn<ClickReceiver>(Node*);
template PressReceiver* HandlerOn<PressReceiver>(Node*);
template ReleaseReceiver* HandlerOn<ReleaseReceiver>(Node*);
template DragReceiver* HandlerOn<DragReceiver>(Node*);

namespace {

bool TakesRaycasts(Node* o) {
    if (auto* img = o->Get<Image>(); img && img->enabled() && img->raycastTarget) return true;
    if (auto* t = o->Get<Text>(); t && t->enabled()) return true;
    if (auto* s = o->Get<Slider>(); s && s->enabled()) return true;
    if (auto* f = o->Get<InputField>(); f && f->enabled()) return true;
    return false;
}

template <class Pred>
Node* Up(Node* from, Node* canvasRoot, Pred pred) {
    for (Node* o = from; o; o = o->parent()) {
        if (pred(o)) return o;
        if (o == canvasRoot) break;
    }
    return nullptr;
}

}  // namespace

UiHit HitTest(const UiLayout& layout, Vector2 p) {
    UiHit hit;
    for (auto it = layout.nodes.rbegin(); it != layout.nodes.rend(); ++it) {
        if (!it->blocksRaycasts || !it->screen.Contains(p) || !TakesRaycasts(it->object)) continue;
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

}  // namespace frontend
