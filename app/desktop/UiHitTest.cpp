/*
 * Finds which widget lies under a point and which objects should get its click, drag, press and
 * release. HitTest takes the topmost node that accepts the pointer, then climbs from it once for
 * each kind of event, so the four targets can be different objects or null.
 */
#include "app/desktop/UiHitTest.h"

#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/Widgets.h"

namespace desktop {

using namespace engine;

// Gives the first active component on the object that implements T, or null, also for a null
// object.
template <class T>
T* HandlerOn(GameObject* o) {
    if (!o) return nullptr;
    for (auto& c : o->components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<T*>(c.get())) return h;
    return nullptr;
}
// The template's body is in this source file, so a handler type used elsewhere needs its
// instantiation here.
template IPointerClickHandler* HandlerOn<IPointerClickHandler>(GameObject*);
template IPointerDownHandler* HandlerOn<IPointerDownHandler>(GameObject*);
template IPointerUpHandler* HandlerOn<IPointerUpHandler>(GameObject*);
template IDragHandler* HandlerOn<IDragHandler>(GameObject*);

namespace {

bool TakesRaycasts(GameObject* o) {
    if (auto* img = o->GetComponent<Image>(); img && img->enabled() && img->raycastTarget)
        return true;
    if (auto* t = o->GetComponent<Text>(); t && t->enabled()) return true;
    if (auto* s = o->GetComponent<Slider>(); s && s->enabled()) return true;
    if (auto* f = o->GetComponent<InputField>(); f && f->enabled()) return true;
    return false;
}

// Climbs from the object to its canvas root, testing the root too but nothing above it.
template <class Pred>
GameObject* Up(GameObject* from, GameObject* canvasRoot, Pred pred) {
    for (GameObject* o = from; o; o = o->parent()) {
        if (pred(o)) return o;
        if (o == canvasRoot) break;
    }
    return nullptr;
}

}  // namespace

UiHit HitTest(const UiLayout& layout, Vector2 p) {
    UiHit hit;
    // Goes from the last node back, so later nodes win; one that does not take the pointer lets
    // the search go on beneath it.
    for (auto it = layout.nodes.rbegin(); it != layout.nodes.rend(); ++it) {
        if (!it->blocksRaycasts || !it->screen.Contains(p) || !TakesRaycasts(it->object)) continue;
        // Points into the layout, so the hit must not outlive it or a rebuild of its nodes.
        hit.node = &*it;
        break;
    }
    if (!hit.node) return hit;
    GameObject* root = layout.canvases[static_cast<std::size_t>(hit.node->canvas)].object;
    GameObject* from = hit.node->object;
    // A press on a button's label hits the Text, and the climb finds the Button above it.
    hit.clickTarget = Up(from, root, [](GameObject* o) {
        return o->GetComponent<Button>() || o->GetComponent<InputField>() ||
               HandlerOn<IPointerClickHandler>(o);
    });
    hit.dragTarget = Up(from, root, [](GameObject* o) {
        return o->GetComponent<Slider>() || HandlerOn<IDragHandler>(o);
    });
    hit.downTarget =
        Up(from, root, [](GameObject* o) { return HandlerOn<IPointerDownHandler>(o) != nullptr; });
    hit.upTarget =
        Up(from, root, [](GameObject* o) { return HandlerOn<IPointerUpHandler>(o) != nullptr; });
    return hit;
}

}  // namespace desktop
