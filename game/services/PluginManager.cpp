#include "game/services/PluginManager.h"

namespace trundlo {

void PluginManager::Init() {
    engine::KeepAcrossScenes(node());
}

void PluginManager::OnValidate() {
    for (engine::Node* child : node()->children()) {
        if (child->name != "Canvas_Plugin") continue;
        // Re-parenting appends, which puts it last: drawn above its siblings.
        child->Reparent(nullptr, false);
        child->Reparent(node(), false);
        return;
    }
}

}  // namespace trundlo
