/*
 * Builds a copy by running the recipe between BeginBuild and EndBuild, then names, parents and
 * places the resulting root.
 */
#include "platform/engine/Prefab.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

GameObject* Prefab::Instantiate(GameObject* parent) const {
    return Instantiate(position_, rotation_, parent);
}

GameObject* Prefab::Instantiate(Vector3 position, Quaternion rotation, GameObject* parent) const {
    World& world = World::Get();
    world.BeginBuild();
    GameObject* root = nullptr;
    World::Guarded("Copying template " + name_, [&] { root = recipe_ ? recipe_() : nullptr; });
    if (root) {
        // A root that the recipe named differently keeps its own name.
        if (root->name == name_) root->name = name_ + "(Clone)";
        if (parent) root->SetParent(parent, false);
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    } else {
        Debug::LogError("Template " + name_ + " built nothing");
    }
    // The null case comes through here too, so BeginBuild still gets its EndBuild.
    world.EndBuild();
    return root;
}

}  // namespace engine
