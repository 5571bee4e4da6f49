#pragma once
// A template: a recipe that builds a fresh object tree. Copying a template runs the recipe,
// so references between the parts of a copy point into that copy and never back into
// another copy or the template.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Node.h"

namespace engine {

class Template {
  public:
    using Recipe = std::function<Node*()>;
    Template(std::string name, Recipe recipe, Vector3 position = Vector3::Zero(),
             Quaternion rotation = Quaternion::Identity())
        : name_(std::move(name)),
          recipe_(std::move(recipe)),
          position_(position),
          rotation_(rotation) {}

    const std::string& name() const { return name_; }
    Vector3 position() const { return position_; }
    Quaternion rotation() const { return rotation_; }

    // A copy at the template's own position and rotation.
    Node* Copy(Node* parent = nullptr) const;
    Node* Copy(Vector3 position, Quaternion rotation, Node* parent = nullptr) const;

  private:
    std::string name_;
    Recipe recipe_;
    Vector3 position_;
    Quaternion rotation_;
};

using TemplateRef = std::shared_ptr<const Template>;

inline Node* Copy(const TemplateRef& tmpl, Vector3 position, Quaternion rotation,
                  Node* parent = nullptr) {
    return tmpl ? tmpl->Copy(position, rotation, parent) : nullptr;
}
inline Node* Copy(const TemplateRef& tmpl, Node* parent = nullptr) {
    return tmpl ? tmpl->Copy(parent) : nullptr;
}

}  // namespace engine
