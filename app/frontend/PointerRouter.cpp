/*
 * Decides on each press who owns the pointer, and keeps that choice in a capture which moves and
 * the release look up by pointer id. A capture holds either a screen layer or the click, drag and
 * release targets found by the hit test. Every way of ending one goes through Release, which
 * delivers the release and clicks only if asked to. A click on an input field starts an edit whose
 * text stays in the router until CommitEdit hands it to the field. Screen pixels drive hit tests
 * and sliders, while widget handlers get canvas coordinates.
 */
#include "app/frontend/PointerRouter.h"

#include "app/frontend/UiHitTest.h"
#include "platform/engine/Utf8.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/PointerReceivers.h"

namespace frontend {

using namespace engine;

namespace {

const UiNode* NodeOf(const UiLayout& layout, const Node* o) {
    for (const UiNode& n : layout.nodes)
        if (n.object == o) return &n;
    return nullptr;
}

// `to`: the object that receives it, whose laid-out box the event carries.
PointerInfo EventAt(const UiLayout& layout, int canvas, int id, Vector2 pos, Vector2 last,
                    const Node* to) {
    const UiNode* n = to ? NodeOf(layout, to) : nullptr;
    // With no canvas to convert to, the event carries plain screen pixels.
    if (layout.canvases.empty()) return {pos, pos - last, id, n ? n->screen : Rect{}};
    Vector2 p = layout.ToCanvas(canvas, pos), l = layout.ToCanvas(canvas, last);
    Rect box;
    if (n) {
        Vector2 a = layout.ToCanvas(canvas, {n->screen.x, n->screen.y});
        // Both corners are converted and then subtracted, so the box's size takes the canvas scale
        // as well as its position.
        Vector2 b = layout.ToCanvas(
            canvas, {n->screen.x + n->screen.width, n->screen.y + n->screen.height});
        box = {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    return {p, p - l, id, box};
}

}  // namespace

// The router keeps these plain pointers, also inside captures, so a layer must outlive any pointer
// it holds. Within each list the first layer that takes a press wins.
void PointerRouter::SetLayers(std::vector<ScreenLayer*> above, std::vector<ScreenLayer*> below) {
    above_ = std::move(above);
    below_ = std::move(below);
}

void PointerRouter::PointerDown(int id, Vector2 pos, const UiLayout& layout) {
    Release(id, pos, layout, false);  // a release SDL never delivered: let go, no click
    for (ScreenLayer* l : above_)
        if (l->PointerDown(id, pos)) {
            CommitEdit();
            captures_[id] = {l, {}, {}, {}, 0, pos};
            return;
        }
    UiHit hit = HitTest(layout, pos);
    if (!hit.node) {
        CommitEdit();
        for (ScreenLayer* l : below_)
            if (l->PointerDown(id, pos)) {
                captures_[id] = {l, {}, {}, {}, 0, pos};
                return;
            }
        return;
    }
    // Pressing the field already being edited keeps the edit open; any other press hands the typed
    // text over first, before the new target hears of the press.
    if (!editing_ || !hit.clickTarget || hit.clickTarget != editing_->node()) CommitEdit();
    Capture c{nullptr, hit.clickTarget, hit.dragTarget, hit.upTarget, hit.node->canvas, pos};
    // Stored before any handler runs, so the later release finds its targets whatever the press
    // handler does.
    captures_[id] = c;
    World::Guarded("pointer down", [&] {
        if (auto* h = HandlerOn<PressReceiver>(hit.downTarget))
            h->OnPress(EventAt(layout, c.canvas, id, pos, pos, hit.downTarget));
        // A slider jumps to the pressed place at once, without waiting for a move.
        if (hit.dragTarget)
            if (auto* s = hit.dragTarget->Get<Slider>()) DragSlider(*s, pos, layout);
    });
}

void PointerRouter::CancelAll(const UiLayout& layout) {
    while (!captures_.empty()) {
        // Release erases the entry it is given, so the loop takes the first one afresh each time
        // instead of stepping an iterator.
        auto it = captures_.begin();
        Release(it->first, it->second.last, layout, false);
    }
}

void PointerRouter::PointerMove(int id, Vector2 pos, const UiLayout& layout) {
    auto it = captures_.find(id);
    if (it == captures_.end()) return;
    Capture& c = it->second;
    if (c.layer) {
        c.layer->PointerMove(id, pos);
    } else if (Node* d = c.drag.get()) {
        World::Guarded("pointer drag", [&] {
            if (auto* s = d->Get<Slider>())
                DragSlider(*s, pos, layout);
            else if (auto* h = HandlerOn<DragReceiver>(d))
                h->OnDrag(EventAt(layout, c.canvas, id, pos, c.last, d));
        });
    }
    // Updated only after the handler, which needs the previous position to work out the movement.
    c.last = pos;
}

void PointerRouter::PointerUp(int id, Vector2 pos, const UiLayout& layout) {
    Release(id, pos, layout, true);
}

void PointerRouter::Release(int id, Vector2 pos, const UiLayout& layout, bool click) {
    auto it = captures_.find(id);
    if (it == captures_.end()) return;
    // Copied and erased before anything is called: the targets stay usable here, and a handler
    // that comes back to the router finds this pointer already let go.
    Capture c = it->second;
    captures_.erase(it);
    if (c.layer) {
        c.layer->PointerUp(id, pos);
        return;
    }
    World::Guarded("pointer up", [&] {
        PointerInfo e = EventAt(layout, c.canvas, id, pos, c.last, c.up.get());
        if (auto* h = HandlerOn<ReleaseReceiver>(c.up.get())) h->OnRelease(e);
        // A cancelled pointer stops here, after its release has been delivered, so a held pedal
        // comes up but no button fires.
        if (!click) return;
        Node* target = c.click.get();
        // A click needs the release over what was pressed, as a player expects.
        if (!target || HitTest(layout, pos).clickTarget != target) return;
        if (auto* b = target->Get<Button>()) {
            b->Click();
        } else if (auto* f = target->Get<InputField>()) {
            const UiNode* n = NodeOf(layout, target);
            // Clicking the field already being edited must not reload its text, or what was typed
            // so far would be lost.
            if (f->interactable && (!n || n->interactable) && editing_.get() != f) {
                editing_ = f;
                editText_ = f->text;
            }
        } else if (auto* h = HandlerOn<ClickReceiver>(target)) {
            h->OnClick(e);
        }
    });
}

void PointerRouter::DragSlider(Slider& s, Vector2 pos, const UiLayout& layout) {
    const UiNode* n = NodeOf(layout, s.node());
    if (!n || !s.interactable || !n->interactable || n->screen.width <= 0) return;
    // For a slider 200 pixels wide starting at x = 100 with range 0 to 10, a pointer at 150 gives
    // 0.25 and so the value 2.5. Past either end it stays at that end.
    float t = math::Clamp01((pos.x - n->screen.x) / n->screen.width);
    s.SetValue(s.minValue + (s.maxValue - s.minValue) * t);
}

bool PointerRouter::editing() const {
    InputField* f = editing_.get();
    return f && f->isLive();
}

void PointerRouter::TypeText(const std::string& utf8) {
    InputField* f = editing_.get();
    if (!f) return;
    // Control characters are keys, not text: a paste keeps the rest of what it holds.
    std::string next = editText_ + engine::PrintableUtf8(utf8);
    // An addition that would pass the limit is dropped whole, not cut: with a limit of 5, "abc"
    // plus "def" stays "abc". A limit of zero or less means none.
    if (f->characterLimit > 0 &&
        engine::CharacterCount(next) > static_cast<std::size_t>(f->characterLimit))
        return;
    editText_ = std::move(next);
}

void PointerRouter::Backspace() {
    if (!editing_ || editText_.empty()) return;
    // UTF-8 continuation bytes have 10 as their top bits, so the loop walks back over them to the
    // lead byte. For the two bytes C3 A9 it skips A9, stops at C3 and erases both.
    std::size_t i = editText_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(editText_[i]) & 0xc0) == 0x80)
        --i;  // whole code point
    editText_.erase(i);
}

void PointerRouter::CommitEdit() {
    InputField* f = editing_.get();
    // Cleared before the field takes the text, so code run by that sees no edit in progress. A
    // field that is no longer live gets nothing.
    editing_ = nullptr;
    if (!f || !f->isLive()) return;
    std::string text = std::move(editText_);
    World::Guarded("input field", [&] { f->Type(text); });
}

void PointerRouter::CancelEdit() {
    editing_ = nullptr;
    editText_.clear();
}

UiFeedback PointerRouter::Feedback() const {
    UiFeedback f;
    // When several pointers hold buttons, the highest id wins, as the map runs in id order; the
    // mouse, at -1, gives way to touches.
    for (auto& [id, c] : captures_)
        if (Node* o = c.click.get(); o && o->Get<Button>()) f.pressed = o;
    f.editing = editing_.get();
    f.editText = editText_;
    return f;
}

}  // namespace frontend
