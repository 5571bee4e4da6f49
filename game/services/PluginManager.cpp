#include "game/services/PluginManager.h"

namespace trundlo {

void PluginManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void PluginManager::OnValidate() {
    for (engine::GameObject* child : gameObject()->children()) {
        if (child->name != "Canvas_Plugin") continue;
        // Re-parenting appends, which puts it last: drawn above its siblings.
        child->SetParent(nullptr, false);
        child->SetParent(gameObject(), false);
        return;
    }
}

}  // namespace trundlo
