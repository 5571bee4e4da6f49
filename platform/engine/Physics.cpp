#include "platform/engine/Physics.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/World.h"

namespace engine {
namespace {

struct Pair {
    Ref<Collider> a, b;
};

using PairKey = std::pair<uint64_t, uint64_t>;

// A collider as one step sees it. Its box is asked for only once a pair needs it: a level's
// many plain static colliders meet nothing unless a moving trigger comes by.
struct Seen {
    Collider* collider;
    MovingBody* body;
    bool trigger;
    const Bounds* box = nullptr;
    const Bounds& Box() {
        if (!box) box = &collider->cachedBounds();
        return *box;
    }
};

struct PhysicsState {
    PhysicsBackend* backend = nullptr;
    std::vector<Pair> overlaps;
    // Every live collider and body, so a step never scans all components.
    std::vector<Collider*> colliders;
    std::vector<MovingBody*> bodies;
    // Changes whenever a body comes or goes: what a collider's remembered body is checked by.
    uint64_t bodiesVersion = 1;

    // Changes whenever a collider comes or goes.
    uint64_t collidersVersion = 1;

    // The colliders a step looks at (what moves or is a trigger, or all while a trigger
    // moves), kept while nothing they were picked by has changed.
    struct RosterKey {
        uint64_t colliders = 0, liveness = 0, tree = 0, bodies = 0, triggers = 0;
        bool operator==(const RosterKey&) const = default;
    } rosterKey;
    std::vector<Seen> seen;
    std::vector<std::size_t> moving, triggers;

    // The step's working lists, kept for their room: a settled step allocates nothing.
    std::vector<PairKey> now;
    std::vector<std::pair<Collider*, Collider*>> entered;
    std::vector<Pair> kept, left, fresh;
};

PhysicsState& P() {
    static PhysicsState s;
    return s;
}

Bounds BoxAround(const Transform& t, Vector3 center, Vector3 halfExtents) {
    Vector3 c = t.LocalToWorld(center);
    Quaternion r = t.rotation();
    Vector3 s = t.worldScale();
    Vector3 h{std::fabs(halfExtents.x * s.x), std::fabs(halfExtents.y * s.y),
              std::fabs(halfExtents.z * s.z)};
    Vector3 ext{0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        Vector3 w = r * corner;
        ext.x = std::max(ext.x, std::fabs(w.x));
        ext.y = std::max(ext.y, std::fabs(w.y));
        ext.z = std::max(ext.z, std::fabs(w.z));
    }
    return {c - ext, c + ext};
}

void Broadcast(Collider& self, Collider& other, bool enter) {
    Node* targets[2] = {self.node(), nullptr};
    if (MovingBody* rb = self.attachedMovingBody(); rb && rb->node() != self.node())
        targets[1] = rb->node();
    for (Node* o : targets) {
        if (!o) continue;
        // A handler may add components (appended, not called now); removal waits for the
        // end of the frame, so the list only grows.
        const auto& comps = o->components();
        const std::size_t n = comps.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = comps[i].get();
            if (!c->isLive()) continue;
            try {
                if (enter)
                    c->OnVolumeEnter(other);
                else
                    c->OnVolumeLeave(other);
            } catch (const std::exception& e) {
                World::LogFailure(c->TypeName() + (enter ? ".OnVolumeEnter" : ".OnVolumeLeave"),
                                  e.what());
            } catch (...) {
                World::LogFailure(c->TypeName() + (enter ? ".OnVolumeEnter" : ".OnVolumeLeave"),
                                  "unknown exception");
            }
        }
    }
}

bool Usable(const Collider* c) {
    return c && c->isLive() && !c->destroyRequested();
}

PairKey KeyOf(const Collider* x, const Collider* y) {
    auto id = [](const Collider* c) {
        ObjectId i = c->objectId();
        return (static_cast<uint64_t>(i.index) << 32) | i.generation;
    };
    uint64_t a = id(x), b = id(y);
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

bool Holds(const std::vector<PairKey>& keys, const PairKey& k) {
    return std::find(keys.begin(), keys.end(), k) != keys.end();
}

}  // namespace

Collider::Collider() {
    P().colliders.push_back(this);
    P().collidersVersion++;
}
Collider::~Collider() {
    std::erase(P().colliders, this);
    P().collidersVersion++;
}
MovingBody::MovingBody() {
    P().bodies.push_back(this);
    P().bodiesVersion++;
}
MovingBody::~MovingBody() {
    std::erase(P().bodies, this);
    P().bodiesVersion++;
}

MovingBody* Collider::attachedMovingBody() const {
    return BodyAt(Node::treeVersion(), P().bodiesVersion);
}

void Collider::FindBody(uint64_t tree, uint64_t bodies) const {
    body_ = node()->FindInParents<MovingBody>();
    treeSeen_ = tree;
    bodiesSeen_ = bodies;
}

const Bounds& Collider::cachedBounds() const {
    // The stamp is read after the box is built, so a pose composed while building it counts.
    Bounds shape{};
    bool known = shapeKey(shape);
    const Transform& t = node()->transform();
    if (!known || !boxKnown_ || t.poseStamp() != poseSeen_ || !(center == centerSeen_) ||
        !(shape == shapeSeen_)) {
        box_ = bounds();
        poseSeen_ = t.poseStamp();
        centerSeen_ = center;
        shapeSeen_ = shape;
        boxKnown_ = known;
    }
    return box_;
}

Bounds BoxCollider::bounds() const {
    return BoxAround(node()->transform(), center, size * 0.5f);
}

WorldVolume BoxCollider::volume() const {
    return WorldVolume::Box(node()->transform(), center, size * 0.5f);
}

Bounds SphereCollider::bounds() const {
    return BoxAround(node()->transform(), center, Vector3{radius, radius, radius});
}

WorldVolume SphereCollider::volume() const {
    return WorldVolume::Sphere(node()->transform(), center, radius);
}

void Physics::SetBackend(PhysicsBackend* backend) {
    P().backend = backend;
}
PhysicsBackend* Physics::backend() {
    return P().backend;
}
const std::vector<Collider*>& Physics::colliders() {
    return P().colliders;
}
uint64_t Physics::collidersVersion() {
    return P().collidersVersion;
}
const std::vector<MovingBody*>& Physics::bodies() {
    return P().bodies;
}
void Physics::Reset() {
    P().overlaps.clear();
}

// Bodies no backend owns move by their own velocities.
static void MoveFreeBodies(PhysicsState& s, float dt) {
    for (MovingBody* rb : s.bodies) {
        if (!rb->isLive() || rb->destroyRequested()) continue;
        if (!rb->followsPhysics || (s.backend && s.backend->Owns(*rb))) continue;
        Transform& t = rb->transform();
        t.SetPosition(t.position() + rb->velocity * dt);
        if (rb->angularVelocity.Magnitude() > 0)
            t.SetRotation(Quaternion::FromAngles(rb->angularVelocity * dt) * t.rotation());
    }
}

// The pairs of the roster that overlap now, and the ones met for the first time this step.
static void FindOverlaps(PhysicsState& s) {
    s.now.clear();
    s.entered.clear();
    for (std::size_t mi : s.moving) {
        Seen& m = s.seen[mi];
        auto meet = [&](Seen& c) {
            if (c.collider == m.collider || !(c.trigger || m.trigger)) return;
            if (c.body == m.body) return;
            if (!m.Box().Intersects(c.Box())) return;
            if (!VolumesMeet(m.collider->volume(), c.collider->volume())) return;
            PairKey k = KeyOf(m.collider, c.collider);
            if (Holds(s.now, k)) return;  // both move: met from either side
            s.now.push_back(k);
            s.entered.emplace_back(m.collider, c.collider);
        };
        // A plain collider meets triggers only; both lists keep the colliders' order.
        if (m.trigger)
            for (Seen& c : s.seen) meet(c);
        else
            for (std::size_t ti : s.triggers) meet(s.seen[ti]);
    }
}

// Splits the held overlaps into kept and left, takes the new ones in, and holds the result.
static void UpdateOverlaps(PhysicsState& s) {
    s.kept.clear();
    s.left.clear();
    for (Pair& p : s.overlaps) {
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (!Usable(a) || !Usable(b)) continue;  // gone or switched off: no leave event
        (Holds(s.now, KeyOf(a, b)) ? s.kept : s.left).push_back(p);
    }
    s.fresh.clear();
    for (auto& [a, b] : s.entered) {
        PairKey k = KeyOf(a, b);
        bool wasIn = std::any_of(s.kept.begin(), s.kept.end(),
                                 [&](const Pair& p) { return KeyOf(p.a.get(), p.b.get()) == k; });
        if (!wasIn) s.fresh.push_back({a, b});
    }

    s.overlaps.swap(s.kept);
    s.overlaps.insert(s.overlaps.end(), s.fresh.begin(), s.fresh.end());
}

// Leave events first, then enter events, to both sides of each pair still there.
static void RaiseVolumeEvents(PhysicsState& s) {
    for (Pair& p : s.left) {
        if (Collider* a = p.a.get(); a && p.b.get()) Broadcast(*a, *p.b, false);
        if (Collider* b = p.b.get(); b && p.a.get()) Broadcast(*b, *p.a, false);
    }
    for (Pair& p : s.fresh) {
        if (Collider* a = p.a.get(); a && p.b.get() && Usable(a)) Broadcast(*a, *p.b, true);
        if (Collider* b = p.b.get(); b && p.a.get() && Usable(b)) Broadcast(*b, *p.a, true);
    }
}

void Physics::Step(float dt) {
    PhysicsState& s = P();

    if (s.backend) s.backend->Step(dt);
    MoveFreeBodies(s, dt);

    // Trigger volumes: a pair counts when one side is a trigger and at least one side moves
    // with a body, and the two are not parts of the same body.
    // Only what moves or is a trigger can be part of a pair, unless a trigger moves: then
    // every collider is seen. Both ways keep the colliders' order.
    const PhysicsState::RosterKey key{s.collidersVersion, Component::livenessVersion(),
                                      Node::treeVersion(), s.bodiesVersion, TriggerFlag::changes()};
    if (key == s.rosterKey) {
        for (Seen& c : s.seen) c.box = nullptr;  // poses may have changed: asked again
    } else {
        bool triggerMoves = false;
        auto gather = [&](bool all) {
            s.seen.clear();
            s.moving.clear();
            s.triggers.clear();
            for (Collider* c : s.colliders) {
                if (!Usable(c)) continue;
                MovingBody* body = c->BodyAt(key.tree, key.bodies);
                if (!body && !c->isTrigger && !all) continue;
                if (body) s.moving.push_back(s.seen.size());
                if (c->isTrigger) s.triggers.push_back(s.seen.size());
                if (body && c->isTrigger) triggerMoves = true;
                s.seen.push_back({c, body, c->isTrigger});
            }
        };
        gather(false);
        if (triggerMoves) gather(true);
        s.rosterKey = key;
    }

    FindOverlaps(s);
    UpdateOverlaps(s);
    RaiseVolumeEvents(s);
}

}  // namespace engine
