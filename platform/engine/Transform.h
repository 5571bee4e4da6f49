#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
//
// The world pose is composed once after the object or one of its ancestors changed, not per
// query: a write marks the object and everything under it stale, and a query composes only
// what is stale, from the root down. An object that is stale has every descendant stale too,
// so a second write before the next query stops at once.
#include <cstdint>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {

class Node;

class Transform {
  public:
    explicit Transform(Node* owner) : owner_(owner) {}
    // Not copyable: a copy would point at the same owner without being that node's transform.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Node* node() const { return owner_; }
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;  // nullptr when out of range
    Transform* Find(std::string_view path) const;
    void Reparent(Transform* parent, bool keepWorldPose = true);

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    // Writing the value already held leaves the world pose of the subtree standing.
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion r);
    void SetLocalScale(Vector3 s);

    Vector3 position() const { return world().position; }
    void SetPosition(Vector3 world);
    Quaternion rotation() const { return world().rotation; }
    void SetRotation(Quaternion world);
    Vector3 anglesDegrees() const { return rotation().AnglesDegrees(); }
    void SetAnglesDegrees(Vector3 e) { SetRotation(Quaternion::FromAngles(e)); }
    Vector3 localAnglesDegrees() const { return localRotation_.AnglesDegrees(); }
    void SetLocalAnglesDegrees(Vector3 e) { SetLocalRotation(Quaternion::FromAngles(e)); }
    // The scale composed up the parent chain, axis by axis.
    Vector3 worldScale() const { return world().scale; }
    void SetPositionAndRotation(Vector3 p, Quaternion r) {
        SetPosition(p);
        SetRotation(r);
    }

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Vector3 LocalToWorld(Vector3 local) const;
    Vector3 WorldToLocal(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) {
        SetLocalRotation(localRotation_ * Quaternion::FromAngles(eulerDegrees));
    }
    void LookAt(Vector3 target);

    // Changes whenever this object's world pose is composed anew, and only then: what a cache
    // of something derived from the pose (a collider's world box) is keyed on.
    uint64_t poseStamp() const {
        world();
        return stamp_;
    }
    // World poses composed since start-up, over all objects.
    static uint64_t compositions() { return compositions_; }

  private:
    friend class Node;
    friend class World;
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
    };
    const Pose& world() const {
        if (stale_) Compose();
        return world_;
    }
    void Compose() const;
    // This object and all under it must compose again: a local field or the parent changed.
    void MarkStale();

    Node* owner_;
    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    mutable Pose world_{};
    mutable uint64_t stamp_ = 0;
    mutable bool stale_ = true;
    static inline uint64_t compositions_ = 0;
};

}  // namespace engine
