#pragma once
// A template: a recipe that builds a fresh object tree. Copying a template runs the recipe,
// so references between the parts of a copy point into that copy and never back into
// another copy or the template.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

class Prefab {
  public:
    using Recipe = std::function<GameObject*()>;
    Prefab(std::string name, Recipe recipe, Vector3 position = Vector3::Zero(),
           Quaternion rotation = Quaternion::Identity())
        : name_(std::move(name)),
          recipe_(std::move(recipe)),
          position_(position),
          rotation_(rotation) {}

    const std::string& name() const { return name_; }
    Vector3 position() const { return position_; }
    Quaternion rotation() const { return rotation_; }

    // A copy at the template's own position and rotation.
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    GameObject* Instantiate(Vector3 position, Quaternion rotation,
                            GameObject* parent = nullptr) const;

  private:
    std::string name_;
    Recipe recipe_;
    Vector3 position_;
    Quaternion rotation_;
};

using PrefabRef = std::shared_ptr<const Prefab>;

inline GameObject* Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation,
                               GameObject* parent = nullptr) {
    return prefab ? prefab->Instantiate(position, rotation, parent) : nullptr;
}
inline GameObject* Instantiate(const PrefabRef& prefab, GameObject* parent = nullptr) {
    return prefab ? prefab->Instantiate(parent) : nullptr;
}

}  // namespace engine
