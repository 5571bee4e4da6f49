/*
 * Builds the flat, bottom-first list of nodes with their pixel rectangles that painting and hit
 * testing share. Rebuild gathers the canvases, drops those in world space or nested in another,
 * sorts the rest by draw order and fits each to the safe area. Walk then goes down each canvas's
 * tree, parents before children, working in canvas units and turning them into pixels as each node
 * is added.
 */
#include "app/frontend/UiLayout.h"

#include <algorithm>

#include "app/frontend/AdvertSpace.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasArea.h"

namespace frontend {

using namespace engine;

namespace {

// Anchored to all four corners with no extra size or offset, so exactly the parent's rectangle.
bool FillsParent(const UiRect& r) {
    return r.anchorMin == Vector2{0, 0} && r.anchorMax == Vector2{1, 1} && r.size == Vector2{} &&
           r.offset == Vector2{};
}

struct Walk {
    UiLayout& layout;
    int canvas;
    float scale;
    Vector2 origin;
    Rect fullScreen;

    void Visit(Node* o, const Rect& parentRect, float alpha, bool interactable, bool blocks) {
        // A node that is not live takes its whole subtree out of the list.
        if (!o->isLive()) return;
        Rect rect = parentRect;
        auto* rt = o->Get<UiRect>();
        // A canvas's own UiRect is passed over, as its rectangle comes from the fit; a node
        // without one takes its parent's.
        if (rt && !o->Get<Canvas>()) rect = rt->RectIn(parentRect);
        if (auto* g = o->Get<ControlGroup>(); g && g->isLive()) {
            // The parameters are this call's own copies, so a group's settings reach its subtree
            // but not its siblings.
            alpha *= math::Clamp01(g->alpha);
            interactable = interactable && g->interactable;
            blocks = blocks && g->blocksPointer;
        }
        Rect screen{origin.x + rect.x * scale, origin.y + rect.y * scale, rect.width * scale,
                    rect.height * scale};
        // A backdrop reaches the screen's edges; what it holds stays in the safe area.
        bool backdrop = rt && o->parent() && o->parent()->Get<Canvas>() && FillsParent(*rt);
        if (backdrop) screen = fullScreen;
        layout.nodes.push_back({o, screen, alpha, interactable, blocks, canvas});
        // Children are placed in `rect`, still in canvas units, not in `screen`, which may have
        // been widened to the full screen.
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
    return Build(ScreenShape{width, height});
}

UiLayout UiLayout::Build(const ScreenShape& screen) {
    UiLayout layout;
    layout.Rebuild(screen);
    return layout;
}

void UiLayout::Rebuild(const ScreenShape& screen) {
    UiLayout& layout = *this;
    Rect safe = SafeArea(screen);
    density = screen.density;
    Rect full{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    canvases.clear();
    // This ends the life of every UiNode from the last layout, so pointers to them, such as
    // UiHit::node, must not be kept across a rebuild.
    nodes.clear();
    World::Get().FindAllInto(roots_);
    std::vector<Canvas*>& roots = roots_;
    // A nested canvas is visited as part of the tree of the one above it; kept here, its nodes
    // would be listed twice.
    std::erase_if(roots, [](Canvas* c) {
        return c->space == CanvasSpace::World || HasCanvasAbove(c->node());
    });
    // Lower sorting orders first; equal orders keep creation order, as the engine lists them.
    // An insertion sort: stable like std::stable_sort, without its buffer, for a few canvases.
    auto lower = [](Canvas* a, Canvas* b) { return a->drawOrder < b->drawOrder; };
    // Each canvas is rotated into the sorted part before it, after any of equal order: 0, 2, 1
    // becomes 0, 1, 2.
    for (auto it = roots.begin(); it != roots.end(); ++it)
        std::rotate(std::upper_bound(roots.begin(), it, *it, lower), it, it + 1);
    for (Canvas* c : roots) {
        CanvasFit fit = FitCanvas(c->referenceResolution, {safe.width, safe.height});
        float scale = fit.scale;
        // No room gives no scale; skipping the canvas also spares ToCanvas a division by zero.
        if (scale <= 0) continue;
        Rect canvasRect{0, 0, fit.size.x, fit.size.y};
        Vector2 origin{safe.x, safe.y};
        int index = static_cast<int>(layout.canvases.size());
        layout.canvases.push_back({c->node(), scale, canvasRect, origin});
        float alpha = 1;
        Walk{layout, index, scale, origin, full}.Visit(c->node(), canvasRect, alpha, true, true);
    }
}

// Undoes Walk's mapping: with the origin at 100 and a scale of 2, pixel 300 is canvas unit 100.
Vector2 UiLayout::ToCanvas(int canvas, Vector2 screen) const {
    const CanvasPlacement& c = canvases[static_cast<std::size_t>(canvas)];
    return {(screen.x - c.origin.x) / c.scale, (screen.y - c.origin.y) / c.scale};
}

}  // namespace frontend
