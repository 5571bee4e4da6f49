/*
 * Ties an object's identity, hierarchy links, transform and components together. Components are
 * owned here, while parent and children are plain pointers that SetParent keeps in step on both
 * sides. Component lookups are templates that test by dynamic_cast and pass over components whose
 * destruction was requested. The searches down the tree build on the single-object lookups and
 * stop at inactive objects unless told otherwise.
 */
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

class GameObject : public EngineObject {
  public:
    // Creates an object in the active scene (or the scene being built), under `parent` if given.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Starts true and is only read by the methods of this class; World, as a friend, can write it.
    // SetActive changes activeSelf and then asks the world for a refresh.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // A descendant by its path of names joined by '/', or nullptr.
    GameObject* Find(std::string_view path) const;
    int scene() const { return scene_; }

    // T must derive from Component. The object keeps ownership, so the returned pointer must not
    // be deleted and is valid only as long as the component lives.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Because of the dynamic_cast, asking for a base class finds derived components as well. With
    // several matches, the one attached first is returned.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyRequested())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyRequested())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object first, then each child's whole subtree in order, so a deep match under
    // the first child beats a direct match on the second. Without `includeInactive`, an inactive
    // object hides its entire subtree.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The search begins at this object, not at its parent, and takes no account of active flags.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // The raw list, which still includes components whose destruction was requested; the lookups
    // above filter those out.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend class Component;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    // Fills one shared vector through the recursion, parents before children, instead of joining a
    // vector from each level.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (GameObject* child : children_)
            child->template CollectInChildren<T>(out, includeInactive);
    }

    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    GameObject* parent_ = nullptr;
    // Not owned. An object listed here has this one as its `parent_`, and both sides must change
    // together.
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int scene_ = 0;
};

}  // namespace engine
