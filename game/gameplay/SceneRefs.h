#pragma once
// Editor-set references may be empty; a missing reference is skipped.
#include "platform/engine/Engine.h"

namespace trundlo {

inline void Show(const engine::Ref<engine::GameObject>& object) {
    if (auto* o = object.get()) o->SetActive(true);
}
inline void Hide(const engine::Ref<engine::GameObject>& object) {
    if (auto* o = object.get()) o->SetActive(false);
}
inline void ShowEach(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (auto& o : objects) Show(o);
}
inline void HideEach(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (auto& o : objects) Hide(o);
}

}  // namespace trundlo
