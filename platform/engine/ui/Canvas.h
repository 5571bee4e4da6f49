#pragma once
// The root of a tree of widgets. It lays its children out in its reference size.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class CanvasSpace { Screen, CameraPlane, World };

class Canvas : public Component {
  public:
    CanvasSpace space = CanvasSpace::Screen;
    int drawOrder = 0;
    Vector2 referenceResolution{1920, 1080};
};

// Opacity and interactivity of a widget subtree.
class ControlGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

}  // namespace engine
