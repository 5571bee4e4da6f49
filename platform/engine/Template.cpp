/*
 * Runs a template's recipe between the world's BeginBuild and EndBuild, then names, parents and
 * places the tree it returns.
 */
#include "platform/engine/Template.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

Node* Template::Copy(Node* parent) const {
    return Copy(position_, rotation_, parent);
}

Node* Template::Copy(Vector3 position, Quaternion rotation, Node* parent) const {
    World& world = World::Get();
    world.BeginBuild();
    Node* root = nullptr;
    World::Guarded("Copying template " + name_, [&] { root = recipe_ ? recipe_() : nullptr; });
    if (root) {
        // A name the recipe chose itself is kept.
        if (root->name == name_) root->name = name_ + "(Clone)";
        if (parent) root->Reparent(parent, false);
        // Set after parenting, so the requested placement is applied under the final parent.
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    } else {
        Log::Error("Template " + name_ + " built nothing");
    }
    world.EndBuild();
    return root;
}

}  // namespace engine
