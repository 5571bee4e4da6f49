/*
 * Keeps an object's links, active flag and component list, and tells the World after a change to
 * them. Components are owned here, while parent and children are plain pointers.
 */
#include "platform/engine/Node.h"

#include "platform/engine/World.h"

namespace engine {

Node* Node::Create(std::string name, Node* parent) {
    return World::Get().NewNode(std::move(name), parent);
}

Node::Node(std::string n) : name(std::move(n)), transform_(this) {}
Node::~Node() = default;

void Node::Activate(bool active) {
    if (active_ == active) return;
    active_ = active;
    World::Get().RefreshObject(this);
}

void Node::Reparent(Node* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    for (Node* p = newParent; p; p = p->parent_)
        if (p == this) return;  // no cycles
    // Read while the old parent still applies: once the links change, the same calls would work
    // from the new one.
    Vector3 pos = transform_.position();
    Quaternion rot = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    // Colliders look up their body again when this number differs from the one they remember.
    treeVersion_++;
    transform_.MarkStale();
    if (newParent) {
        newParent->children_.push_back(this);
        scene_ = newParent->scene_;
    }
    if (keepWorldPose) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
    }
    World::Get().RefreshObject(this);
}

Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    // For "a/b" the first turn matches "a" and leaves "b"; an empty path returns this object
    // itself.
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (Node* c : node->children_)
            if (!c->destroyRequested() && c->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

void Node::Attach(std::unique_ptr<Component> c, uint8_t passes) {
    c->owner_ = this;
    c->passes_ = passes;
    // Taken before the move, which leaves c empty.
    Component* raw = c.get();
    components_.push_back(std::move(c));
    World::Get().OnComponentAttached(raw);
}

}  // namespace engine
