/*
 * Turns local poses into world poses and back, on top of the tree that Node keeps. The world-space
 * setters convert their value into the parent's space and then go through the local setters, so a
 * pose write marks the subtree stale in the same way whichever space it came in. Navigation calls
 * ask the owner node and hand back that node's transform.
 */
#include "platform/engine/Transform.h"

#include <cstdint>
#include <cstring>

#include "platform/engine/Node.h"

namespace engine {

Transform* Transform::parent() const {
    Node* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const {
    return static_cast<int>(owner_->children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& c = owner_->children();
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return &c[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    Node* found = owner_->Find(path);
    return found ? &found->transform() : nullptr;
}

void Transform::Reparent(Transform* p, bool keepWorldPose) {
    owner_->Reparent(p ? p->node() : nullptr, keepWorldPose);
}

namespace {

// Equal to the bit, so a write of -0 over 0 (or of a NaN) still counts as a change. Compared
// a float at a time, without branches: a value passed in registers is not stored and reloaded
// whole to compare.
uint32_t Bits(float v) {
    uint32_t b;
    // Copying the bytes is the defined way to read a float's bits; a pointer cast would break the
    // aliasing rules.
    std::memcpy(&b, &v, sizeof b);
    return b;
}
bool SameBits(Vector3 a, Vector3 b) {
    return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z))) == 0;
}
bool SameBits(Quaternion a, Quaternion b) {
    return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z)) |
            (Bits(a.w) ^ Bits(b.w))) == 0;
}

}  // namespace

void Transform::SetLocalPosition(Vector3 p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    MarkStale();
}

void Transform::SetLocalRotation(Quaternion r) {
    if (SameBits(r, localRotation_)) return;
    localRotation_ = r;
    MarkStale();
}

void Transform::SetLocalScale(Vector3 s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    MarkStale();
}

void Transform::MarkStale() {
    if (stale_) return;  // its subtree is stale already
    stale_ = true;
    for (Node* child : owner_->children()) child->transform().MarkStale();
}

void Transform::Compose() const {
    if (const Transform* p = parent()) {
        // Composes any stale ancestors first, so clearing stale_ below never leaves a fresh object
        // under a stale one.
        const Pose& up = p->world();
        // Scale, then rotate, then move: under an unrotated parent at (10,0,0) with scale 2, local
        // (1,0,0) lands at (12,0,0).
        world_.position = up.position + up.rotation * Vector3::Scale(up.scale, localPosition_);
        world_.rotation = up.rotation * localRotation_;
        world_.scale = Vector3::Scale(up.scale, localScale_);
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    stale_ = false;
    // The counter is shared by all transforms, so no two compositions get the same stamp.
    stamp_ = ++compositions_;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->WorldToLocal(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

Vector3 Transform::LocalToWorld(Vector3 local) const {
    const Pose& w = world();
    return w.position + w.rotation * Vector3::Scale(w.scale, local);
}

Vector3 Transform::WorldToLocal(Vector3 world) const {
    const Pose& w = this->world();
    Vector3 v = w.rotation.Inverse() * (world - w.position);
    // An axis scaled to 0 has no inverse; it gives 0 rather than an infinity or NaN.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, w.scale.x), div(v.y, w.scale.y), div(v.z, w.scale.z)};
}

void Transform::LookAt(Vector3 target) {
    SetRotation(Quaternion::Facing(target - position()));
}

}  // namespace engine
