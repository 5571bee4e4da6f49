#include "platform/engine/Physics.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/World.h"

namespace engine {
namespace {

struct Pair {
    Ref<Collider> a, b;
    ObjectId ida, idb;
};

struct PhysicsState {
    PhysicsBackend* backend = nullptr;
    std::vector<Pair> overlaps;
    // Every live collider and body, so a step never scans all components.
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
};

PhysicsState& P() {
    static PhysicsState s;
    return s;
}

Bounds BoxAround(const Transform& t, Vector3 center, Vector3 halfExtents) {
    Vector3 c = t.TransformPoint(center);
    Quaternion r = t.rotation();
    Vector3 s = t.lossyScale();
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
    std::vector<Node*> targets{self.node()};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && rb->node() != self.node())
        targets.push_back(rb->node());
    for (Node* o : targets) {
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components()) comps.emplace_back(c.get());
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c || !c->isLive()) continue;
            World::Guarded(c->TypeName() + (enter ? ".OnVolumeEnter" : ".OnVolumeLeave"), [&] {
                if (enter)
                    c->OnVolumeEnter(other);
                else
                    c->OnVolumeLeave(other);
            });
        }
    }
}

bool Usable(const Collider* c) {
    return c && c->isLive() && !c->destroyRequested();
}

}  // namespace

Collider::Collider() {
    P().colliders.push_back(this);
}
Collider::~Collider() {
    std::erase(P().colliders, this);
}
Rigidbody::Rigidbody() {
    P().bodies.push_back(this);
}
Rigidbody::~Rigidbody() {
    std::erase(P().bodies, this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return node()->FindInParents<Rigidbody>();
}

Bounds BoxCollider::bounds() const {
    return BoxAround(node()->transform(), center, size * 0.5f);
}

Bounds SphereCollider::bounds() const {
    return BoxAround(node()->transform(), center, Vector3{radius, radius, radius});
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
const std::vector<Rigidbody*>& Physics::bodies() {
    return P().bodies;
}
void Physics::Reset() {
    P().overlaps.clear();
}

void Physics::Step(float dt) {
    PhysicsState& s = P();

    if (s.backend) s.backend->Step(dt);
    for (Rigidbody* rb : std::vector<Rigidbody*>(s.bodies)) {
        if (!rb->isLive() || rb->destroyRequested()) continue;
        if (rb->isKinematic || (s.backend && s.backend->Owns(*rb))) continue;
        Transform& t = rb->transform();
        t.SetPosition(t.position() + rb->velocity * dt);
        if (rb->angularVelocity.Magnitude() > 0)
            t.SetRotation(Quaternion::Euler(rb->angularVelocity * dt) * t.rotation());
    }

    // Trigger volumes: a pair counts when one side is a trigger and at least one side moves
    // with a body, and the two are not parts of the same body.
    std::vector<Collider*> colliders;
    for (Collider* c : s.colliders)
        if (Usable(c)) colliders.push_back(c);
    std::vector<Collider*> moving;
    for (Collider* c : colliders)
        if (c->attachedRigidbody()) moving.push_back(c);

    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::pair<Collider*, Collider*>> entered;
    auto key = [](Collider* x, Collider* y) {
        auto id = [](Collider* c) {
            ObjectId i = c->instanceId();
            return (static_cast<uint64_t>(i.index) << 32) | i.generation;
        };
        uint64_t a = id(x), b = id(y);
        return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    };
    for (Collider* m : moving) {
        Bounds mb = m->bounds();
        Rigidbody* mrb = m->attachedRigidbody();
        for (Collider* c : colliders) {
            if (c == m || !(c->isTrigger || m->isTrigger)) continue;
            if (c->attachedRigidbody() == mrb) continue;
            if (!mb.Intersects(c->bounds())) continue;
            auto k = key(m, c);
            if (now.insert(k).second) entered.emplace_back(m, c);
        }
    }

    std::vector<Pair> kept, left;
    std::set<std::pair<uint64_t, uint64_t>> before;
    for (Pair& p : s.overlaps) {
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (!Usable(a) || !Usable(b)) continue;  // gone or switched off: no leave event
        auto k = key(a, b);
        before.insert(k);
        if (now.count(k))
            kept.push_back(p);
        else
            left.push_back(p);
    }
    std::vector<Pair> fresh;
    for (auto& [a, b] : entered)
        if (!before.count(key(a, b))) fresh.push_back({a, b, a->instanceId(), b->instanceId()});

    s.overlaps = kept;
    for (Pair& p : fresh) s.overlaps.push_back(p);

    for (Pair& p : left) {
        if (Collider* a = p.a.get(); a && p.b.get()) Broadcast(*a, *p.b, false);
        if (Collider* b = p.b.get(); b && p.a.get()) Broadcast(*b, *p.a, false);
    }
    for (Pair& p : fresh) {
        if (Collider* a = p.a.get(); a && p.b.get() && Usable(a)) Broadcast(*a, *p.b, true);
        if (Collider* b = p.b.get(); b && p.a.get() && Usable(b)) Broadcast(*b, *p.a, true);
    }
}

}  // namespace engine
