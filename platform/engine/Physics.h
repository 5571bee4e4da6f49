#pragma once
// Colliders, rigid bodies and trigger volumes. Without a physics backend, bodies move by
// their velocities and nothing collides; trigger enter and leave are found by overlap tests
// in every fixed step, so a truck driven through a volume raises them as a real engine would.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WorldVolume.h"

namespace engine {

class MovingBody;

struct Bounds {
    Vector3 min, max;
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
               p.z <= max.z;
    }
    Vector3 center() const { return (min + max) * 0.5f; }
    bool operator==(const Bounds&) const = default;
};

// A collider's trigger flag, read and written as a plain bool. A write that changes a flag is
// counted, so the trigger pass may keep its list of what can meet until one does.
class TriggerFlag {
  public:
    constexpr TriggerFlag(bool on = false) : on_(on) {}
    TriggerFlag(const TriggerFlag&) = default;
    TriggerFlag& operator=(const TriggerFlag& other) { return *this = other.on_; }
    TriggerFlag& operator=(bool on) {
        if (on != on_) changes_++;
        on_ = on;
        return *this;
    }
    operator bool() const { return on_; }
    // Changes whenever any collider's flag changes.
    static uint64_t changes() { return changes_; }

  private:
    bool on_;
    static inline uint64_t changes_ = 1;
};

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;
    TriggerFlag isTrigger = false;
    // False: solid to sight lines only (a tree's crown, over the trunk's box): bodies pass
    // through it, a camera keeps out of it.
    bool stopsBodies = true;
    Vector3 center = Vector3::Zero();
    // World-space box around the collider.
    virtual Bounds bounds() const = 0;
    // The exact shape in the world, for the trigger pass once the boxes meet.
    virtual WorldVolume volume() const { return {}; }
    // The body this collider moves with: on its object or an ancestor. Remembered until a
    // body comes or goes or an object changes parent.
    MovingBody* attachedMovingBody() const;
    // bounds(), rebuilt only when the object's world pose, the center or the shape changed
    // since the last call; what the trigger pass tests.
    const Bounds& cachedBounds() const;

  protected:
    // The shape's own extent in its local space, for cachedBounds() to see a change. A
    // collider that gives none (returns false) has its box rebuilt on every call.
    virtual bool shapeKey(Bounds& /*key*/) const { return false; }

  private:
    friend class Physics;
    // attachedMovingBody() at the given versions of the tree and of the set of bodies, which
    // a step reads once for all its colliders.
    MovingBody* BodyAt(uint64_t tree, uint64_t bodies) const;
    void FindBody(uint64_t tree, uint64_t bodies) const;

    mutable MovingBody* body_ = nullptr;
    mutable uint64_t treeSeen_ = 0, bodiesSeen_ = 0;  // the versions body_ was found at
    // What box_ was built from: the pose's stamp, the center and the shape.
    mutable uint64_t poseSeen_ = 0;
    mutable Vector3 centerSeen_{};
    mutable Bounds shapeSeen_{};
    mutable Bounds box_{};
    mutable bool boxKnown_ = false;
};

class BoxCollider : public Collider {
  public:
    Vector3 size = Vector3::One();
    Bounds bounds() const override;
    WorldVolume volume() const override;

  protected:
    bool shapeKey(Bounds& key) const override {
        key = {size, Vector3::Zero()};
        return true;
    }
};

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
    Bounds bounds() const override;
    WorldVolume volume() const override;

  protected:
    bool shapeKey(Bounds& key) const override {
        key = {{radius, 0, 0}, Vector3::Zero()};
        return true;
    }
};

class MovingBody : public Component {
  public:
    MovingBody();
    ~MovingBody() override;
    // False holds the body where code puts it (no forces, no gravity, no collisions pushing it).
    bool followsPhysics = true;
    bool falls = true;  // gravity pulls it while it follows physics
    float mass = 1;
    Vector3 velocity = Vector3::Zero();
    Vector3 angularVelocity = Vector3::Zero();  // degrees per second about each axis
    // Set by a physics backend that moves this body itself.
    void* backendBody = nullptr;
};

inline MovingBody* Collider::BodyAt(uint64_t tree, uint64_t bodies) const {
    // Found again once the tree or the set of bodies has changed; a body being destroyed is
    // passed over at once, as the lookup would.
    if (treeSeen_ != tree || bodiesSeen_ != bodies || (body_ && body_->destroyRequested()))
        FindBody(tree, bodies);
    return body_;
}

// A full physics engine plugged in under the same components (the vehicle layer's).
class PhysicsBackend {
  public:
    virtual ~PhysicsBackend() = default;
    // Moves the bodies it owns by one step; bodies it doesn't own are left to the engine.
    virtual void Step(float dt) = 0;
    virtual bool Owns(const MovingBody& body) const = 0;
};

class Physics {
  public:
    static void SetBackend(PhysicsBackend* backend);
    static PhysicsBackend* backend();
    // One fixed step: move bodies, then raise trigger enter and leave.
    static void Step(float dt);
    static void Reset();
    static Vector3 gravity() { return {0, -9.81f, 0}; }
    // Every collider and body that exists (a backend filters by isLive).
    static const std::vector<Collider*>& colliders();
    // Changes whenever a collider comes or goes.
    static uint64_t collidersVersion();
    static const std::vector<MovingBody*>& bodies();
};

}  // namespace engine
