#include "platform/engine/Transform.h"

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

void Transform::SetParent(Transform* p, bool keepWorldPose) {
    owner_->SetParent(p ? p->node() : nullptr, keepWorldPose);
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    localRotation = p ? p->rotation().Inverse() * world : world;
}

Vector3 Transform::worldScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->worldScale(), localScale) : localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(worldScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 s = worldScale();
    Vector3 v = rotation().Inverse() * (world - position());
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void Transform::LookAt(Vector3 target) {
    SetRotation(Quaternion::LookRotation(target - position()));
}

}  // namespace engine
