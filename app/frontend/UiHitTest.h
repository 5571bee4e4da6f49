#pragma once
// What the pointer would hit on the canvases: the topmost graphic under it that takes
// raycasts, and which objects above it answer each kind of pointer event.
#include "app/frontend/UiLayout.h"

namespace engine {
class ClickReceiver;
class PressReceiver;
class ReleaseReceiver;
class DragReceiver;
}  // namespace engine

namespace frontend {

struct UiHit {
    const UiNode* node = nullptr;  // the graphic hit; nothing when the pointer is over bare world
    // Nearest object, from the graphic upwards, with a Button, InputField or ClickReceiver.
    engine::Node* clickTarget = nullptr;
    // Nearest object with a Slider or an DragReceiver.
    engine::Node* dragTarget = nullptr;
    engine::Node* downTarget = nullptr;  // PressReceiver
    engine::Node* upTarget = nullptr;    // ReleaseReceiver
};

// A press beside a button or field drawn smaller than a thumb (48 dp) but within a thumb's
// reach of its centre, on nothing else that takes it, is a press on that control.
UiHit HitTest(const UiLayout& layout, engine::Vector2 screen);

template <class T>
T* HandlerOn(engine::Node* o);

}  // namespace frontend
