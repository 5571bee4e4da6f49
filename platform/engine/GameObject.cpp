/*
 * Implements creation, activation, reparenting and path lookup for scene objects. Changes to the
 * active flag or the parent are stored first and then passed to World::RefreshObject, so the world
 * sees the finished state. Attach likewise completes ownership before telling the world about a
 * component.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::Get().NewObject(std::move(name), parent);
}

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}
GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    // Setting the same value again returns early, so the world is not refreshed for nothing.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().RefreshObject(this);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The walk starts at `newParent` itself, so parenting an object to itself is refused along
    // with parenting it to a descendant. The call then returns silently with nothing changed.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // no cycles
    // The world pose is read before the links change and set again afterwards, since it has to be
    // taken under the old parent.
    Vector3 pos = transform_.position();
    Quaternion rot = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    // A null parent makes the object a root, which keeps the scene index it had.
    if (newParent) {
        newParent->children_.push_back(this);
        scene_ = newParent->scene_;
    }
    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
    }
    World::Get().RefreshObject(this);
}

// For "Arm/Hand" the first pass looks for "Arm" among the children and the second for "Hand" below
// it. An empty path returns this object. Among siblings with equal names the first one not
// awaiting destruction is taken, with no return to the others if the rest of the path fails there.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : node->children_)
            if (!c->destroyRequested() && c->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    World::Get().OnComponentAttached(raw);
}

}  // namespace engine
