#pragma once
// Editor-set references may be empty; showing or hiding a missing one is skipped.
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

inline void SetShown(const engine::Ref<engine::Node>& object, bool shown) {
    if (auto* o = object.get()) o->Activate(shown);
}
inline void Show(const engine::Ref<engine::Node>& object) {
    SetShown(object, true);
}
inline void Hide(const engine::Ref<engine::Node>& object) {
    SetShown(object, false);
}
inline void ShowEach(const std::vector<engine::Ref<engine::Node>>& objects) {
    for (auto& o : objects) Show(o);
}
inline void HideEach(const std::vector<engine::Ref<engine::Node>>& objects) {
    for (auto& o : objects) Hide(o);
}

}  // namespace trundlo
