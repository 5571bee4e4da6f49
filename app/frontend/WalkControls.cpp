/*
 * Turns touches into walking and turning for the driver on foot, and offers a button to get into
 * the truck. Pointer calls record which part each finger holds and where the stick and the turn
 * drag are; Step, once a frame, makes the output from them. Step also decides whether the controls
 * show and which door is near, so presses and drawing follow what the last Step found. When no
 * walker is out, the held state is dropped.
 */
#include "app/frontend/WalkControls.h"

#include <algorithm>
#include <cmath>

#include "app/frontend/AdvertSpace.h"
#include "app/frontend/LevelInPlay.h"
#include "app/frontend/WidgetPainter.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/vehicle/Walker.h"

namespace frontend {

using namespace engine;

namespace {

constexpr const char* kDoorTag = "PlayerChange";
// A drag across the screen's height turns the walker this far.
constexpr float kTurnDegreesPerHeight = 180;

vehicle::Walker* WalkerOut() {
    if (!LevelInPlay()) return nullptr;
    return World::Get().FindFirst<vehicle::Walker>();
}

// On each axis, how far the point lies outside the box, or 0 within it, so a point inside is at
// distance 0.
float DistanceTo(const Bounds& b, Vector3 p) {
    Vector3 d{std::max({b.min.x - p.x, 0.0f, p.x - b.max.x}),
              std::max({b.min.y - p.y, 0.0f, p.y - b.max.y}),
              std::max({b.min.z - p.z, 0.0f, p.z - b.max.z})};
    return d.Magnitude();
}

Collider* DoorNear(const vehicle::Walker& walker) {
    Vector3 at = walker.transform().position();
    Collider* best = nullptr;
    // Starting from the reach itself makes it the limit: a door farther than 3 m never becomes the
    // best.
    float bestDistance = WalkControls::kDoorReach;
    for (Collider* c : World::Get().FindAll<Collider>()) {
        if (!c->isTrigger || !c->node()->HasTag(kDoorTag)) continue;
        // Level with the walker's middle: a door's volume stands above the ground.
        Bounds b = c->bounds();
        float d = DistanceTo(b, {at.x, std::clamp(at.y, b.min.y, b.max.y), at.z});
        if (d <= bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

}  // namespace

// On a 1440 pixel high screen of density 1 the unit is 2, so the stick is 320 pixels wide instead
// of 160.
float WalkControls::Unit() const {
    // A dp, but never so small that the stick would not fill a short window's corner.
    return std::max(screen_.density, static_cast<float>(screen_.height) / 720.0f);
}

Rect WalkControls::RectOf(Part part) const {
    float u = Unit();
    Rect a = SafeArea(screen_);
    float right = a.x + a.width, bottom = a.y + a.height;
    switch (part) {
        case Part::Stick:
            return {a.x + 40 * u, bottom - 200 * u, 160 * u, 160 * u};
        case Part::GetIn:
            return {right - 220 * u, bottom - 150 * u, 180 * u, 80 * u};
        case Part::Turn:
            return {a.x + a.width / 2, a.y, a.width / 2, a.height};
        case Part::None:
            break;
    }
    return {};
}

void WalkControls::Release() {
    // Fingers still down are forgotten too: their moves and releases are ignored until they press
    // again.
    pointers_.clear();
    stick_ = {};
    output_ = {};
}

Collider* WalkControls::door() const {
    return visible_ ? door_.get() : nullptr;
}

void WalkControls::Step(float realDt) {
    vehicle::Walker* walker = WalkerOut();
    if (!walker) {
        if (visible_) Release();
        visible_ = false;
        door_ = nullptr;
        return;
    }
    visible_ = true;
    door_ = DoorNear(*walker);
    float turn = stick_.x;
    bool turning = false;
    for (auto& [id, p] : pointers_) turning = turning || p == Part::Turn;
    if (turning && realDt > 0 && walker->turnSpeed > 0) {
        float degrees =
            (turnX_ - turnFrom_) / static_cast<float>(screen_.height) * kTurnDegreesPerHeight;
        // Divided by what the walker turns in this frame at full input. On a 1080 pixel high
        // screen, 5.4 pixels are 0.9 degrees; at 90 degrees a second over 0.02 s the full turn is
        // 1.8, so the input is 0.5.
        turn += degrees / (walker->turnSpeed * realDt);
    }
    // Moved up even when no turn was made, so each step counts only the drag since the last one.
    // What the clamp below cuts off is not carried over.
    turnFrom_ = turnX_;
    // The stick's y grows downwards, so it is negated to make up mean forward. The stick and the
    // drag add up before the clamp.
    output_ = {math::Clamp(-stick_.y, -1, 1), math::Clamp(turn, -1, 1)};
}

bool WalkControls::PointerDown(int id, Vector2 pos) {
    if (!visible_) return false;
    Part part = Part::None;
    Rect stick = RectOf(Part::Stick);
    // The button lies over the turn area, so it is asked first; without a door near, the same spot
    // turns the walker.
    if (door_ && RectOf(Part::GetIn).Contains(pos)) {
        part = Part::GetIn;
    } else if (Vector2 d = pos - stick.center(); d.Magnitude() <= stick.width * 0.75f) {
        part = Part::Stick;  // a thumb lands roughly: a little outside the ring counts
    } else if (RectOf(Part::Turn).Contains(pos)) {
        part = Part::Turn;
        // Both ends start at the press, so the first step does not see a jump from an older drag.
        turnX_ = turnFrom_ = pos.x;
    }
    if (part == Part::None) return false;
    pointers_[id] = part;
    // The stick leans at once towards where the thumb landed, without waiting for a move.
    if (part == Part::Stick) PointerMove(id, pos);
    return true;
}

void WalkControls::PointerMove(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    if (it->second == Part::Stick) {
        Rect r = RectOf(Part::Stick);
        // Scaled so that the ring's edge is 1: on a 160 pixel stick, 40 pixels from the centre is
        // 0.5.
        Vector2 d = (pos - r.center()) * (2.0f / r.width);
        float m = d.Magnitude();
        // Beyond the ring the direction is kept and the length cut to 1.
        stick_ = m > 1 ? d * (1 / m) : d;
    } else if (it->second == Part::Turn) {
        turnX_ = pos.x;
    }
}

void WalkControls::PointerUp(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Part part = it->second;
    pointers_.erase(it);
    if (part == Part::Stick) stick_ = {};
    // The button gets in on its release over it, as a button does; walking into the door's
    // volume does the same through the walker's trigger handler.
    if (part == Part::GetIn && door_ && RectOf(Part::GetIn).Contains(pos))
        if (vehicle::Walker* walker = WalkerOut()) {
            // The door and handlers are held in locals before any call, since a handler may change
            // the walker's components or door_; each is tested again before its call.
            Ref<Collider> door = door_;
            std::vector<Ref<Component>> handlers;
            for (const auto& c : walker->node()->components()) handlers.emplace_back(c.get());
            World::Guarded("get in", [&] {
                for (Ref<Component>& c : handlers)
                    if (c && door) c->OnVolumeEnter(*door);
            });
        }
}

void WalkControls::Draw(ScreenPainter& painter) {
    if (!visible_) return;
    float u = Unit();
    Color pad{0.1f, 0.1f, 0.12f, 1}, held{0.95f, 0.75f, 0.2f, 1}, white = Color::White();
    Rect r = RectOf(Part::Stick);
    bool holding = false;
    for (auto& [id, p] : pointers_) holding = holding || p == Part::Stick;
    painter.FillEllipse(r, pad, 0.45f);
    float k = r.width * 0.4f;
    // The knob's travel stops where its edge meets the ring: for a 160 pixel ring the knob is 64
    // wide and moves 48, and 48 + 32 is the radius of 80.
    Vector2 c = r.center() + stick_ * (r.width / 2 - k / 2);
    painter.FillEllipse({c.x - k / 2, c.y - k / 2, k, k}, holding ? held : white, 0.8f);
    if (door_) {
        Rect b = RectOf(Part::GetIn);
        painter.FillRoundedRect(b, 18 * u, held, 0.95f);
        PaintLabel(painter, "GET IN", b, static_cast<int>(30 * u), pad, 1, false, 1);
    }
}

}  // namespace frontend
