#pragma once
// A scene object: name, tag, active flag, place in the hierarchy, transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace engine {

// The scene index of an object kept across scene loads.
constexpr int kKeptScene = -1;

class Node : public EngineObject {
  public:
    // Creates an object in the active scene (or the scene being built), under `parent` if given.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    std::string name;
    std::string tag = "";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool isActive() const { return active_; }
    bool isLive() const { return live_; }
    void Activate(bool active);
    bool HasTag(std::string_view t) const { return tag == t; }

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    void Reparent(Node* parent, bool keepWorldPose = true);
    // A descendant by its path of names joined by '/', or nullptr.
    Node* Find(std::string_view path) const;
    int scene() const { return scene_; }
    // Changes whenever any object is moved to another parent: what a lookup up the tree
    // may remember until.
    static uint64_t treeVersion() { return treeVersion_; }

    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), FramePasses::Of<T>());
        return raw;
    }
    template <class T>
    T* Get() const {
        for (auto& c : components_)
            if (!c->destroyRequested())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyRequested())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* FindInChildren(bool includeInactive = false) const {
        if (!includeInactive && !live_) return nullptr;
        if (T* t = Get<T>()) return t;
        for (Node* child : children_)
            if (T* t = child->FindInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* FindInParents() const {
        for (const Node* o = this; o; o = o->parent_)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend class Component;
    explicit Node(std::string name);
    void Attach(std::unique_ptr<Component> c, uint8_t passes);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !live_) return;
        for (T* t : GetAll<T>()) out.push_back(t);
        for (Node* child : children_) child->template CollectInChildren<T>(out, includeInactive);
    }

    Transform transform_;
    bool active_ = true;
    bool live_ = true;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int scene_ = 0;
    static inline uint64_t treeVersion_ = 1;
};

}  // namespace engine
