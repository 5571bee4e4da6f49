#pragma once
// What the pointer would hit on the canvases: the topmost graphic under it that takes
// raycasts, and which objects above it answer each kind of pointer event.
#include "app/desktop/UiLayout.h"

namespace engine {
class IPointerClickHandler;
class IPointerDownHandler;
class IPointerUpHandler;
class IDragHandler;
}  // namespace engine

namespace desktop {

struct UiHit {
    const UiNode* node = nullptr;  // the graphic hit; nothing when the pointer is over bare world
    // Nearest object, from the graphic upwards, with a Button, InputField or IPointerClickHandler.
    engine::GameObject* clickTarget = nullptr;
    // Nearest object with a Slider or an IDragHandler.
    engine::GameObject* dragTarget = nullptr;
    engine::GameObject* downTarget = nullptr;  // IPointerDownHandler
    engine::GameObject* upTarget = nullptr;    // IPointerUpHandler
};

UiHit HitTest(const UiLayout& layout, engine::Vector2 screen);

template <class T>
T* HandlerOn(engine::GameObject* o);

}  // namespace desktop
