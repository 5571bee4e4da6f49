#pragma once
// Keeps the SDK plug-ins' object across scene loads, with its "Canvas_Plugin" child drawn on
// top of its siblings.
#include "platform/engine/Engine.h"

namespace trundlo {

class PluginManager : public engine::Component {
  public:
    void Init() override;
    // The editor's validation hook: scene set-up calls it once the object's children exist.
    void OnValidate();
};

}  // namespace trundlo
