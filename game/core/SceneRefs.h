#pragma once
// Editor-set references may be empty; showing or hiding a missing one is skipped.
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}
inline void Show(const engine::Ref<engine::GameObject>& object) {
    SetShown(object, true);
}
inline void Hide(const engine::Ref<engine::GameObject>& object) {
    SetShown(object, false);
}
inline void ShowEach(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (auto& o : objects) Show(o);
}
inline void HideEach(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (auto& o : objects) Hide(o);
}

}  // namespace trundlo
