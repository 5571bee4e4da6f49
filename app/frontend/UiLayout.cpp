#include "app/frontend/UiLayout.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"

namespace frontend {

using namespace engine;

namespace {

struct Walk {
    UiLayout& layout;
    int canvas;
    float scale;

    void Visit(Node* o, const Rect& parentRect, float alpha, bool interactable, bool blocks) {
        if (!o->isLive()) return;
        Rect rect = parentRect;
        if (auto* rt = o->Get<UiRect>(); rt && !o->Get<Canvas>()) rect = rt->RectIn(parentRect);
        if (auto* g = o->Get<ControlGroup>(); g && g->isLive()) {
            alpha *= math::Clamp01(g->alpha);
            interactable = interactable && g->interactable;
            blocks = blocks && g->blocksRaycasts;
        }
        Rect screen{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
        layout.nodes.push_back({o, screen, alpha, interactable, blocks, canvas});
        for (Node* child : o->children()) Visit(child, rect, alpha, interactable, blocks);
    }
};

bool HasCanvasAbove(Node* o) {
    for (Node* p = o->parent(); p; p = p->parent())
        if (p->Get<Canvas>()) return true;
    return false;
}

}  // namespace

UiLayout UiLayout::Build(int width, int height) {
    UiLayout layout;
    layout.Rebuild(width, height);
    return layout;
}

void UiLayout::Rebuild(int width, int height) {
    UiLayout& layout = *this;
    canvases.clear();
    nodes.clear();
    World::Get().FindAllInto(roots_);
    std::vector<Canvas*>& roots = roots_;
    std::erase_if(roots, [](Canvas* c) {
        return c->space == CanvasSpace::World || HasCanvasAbove(c->node());
    });
    // Lower sorting orders first; equal orders keep creation order, as the engine lists them.
    // An insertion sort: stable like std::stable_sort, without its buffer, for a few canvases.
    auto lower = [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; };
    for (auto it = roots.begin(); it != roots.end(); ++it)
        std::rotate(std::upper_bound(roots.begin(), it, *it, lower), it, it + 1);
    for (Canvas* c : roots) {
        Vector2 ref = c->referenceResolution;
        if (ref.x <= 0 || ref.y <= 0) ref = {1920, 1080};
        float scale =
            std::min(static_cast<float>(width) / ref.x, static_cast<float>(height) / ref.y);
        if (scale <= 0) continue;
        Rect canvasRect{0, 0, static_cast<float>(width) / scale,
                        static_cast<float>(height) / scale};
        int index = static_cast<int>(layout.canvases.size());
        layout.canvases.push_back({c->node(), scale, canvasRect});
        float alpha = 1;
        Walk{layout, index, scale}.Visit(c->node(), canvasRect, alpha, true, true);
    }
}

Vector2 UiLayout::ToCanvas(int canvas, Vector2 screen) const {
    float s = canvases[static_cast<std::size_t>(canvas)].scale;
    return {screen.x / s, screen.y / s};
}

}  // namespace frontend
