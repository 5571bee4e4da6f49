#pragma once
// Layout of a widget inside its parent's rectangle. Coordinates are canvas units with the
// origin at the top-left and y growing downwards; anchors and pivot are fractions of the
// parent's rectangle (0,0 top-left, 1,1 bottom-right).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
};

class UiRect : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 offset{0, 0};
    Vector2 size{100, 100};
    // A widget that something moves about (a flying coin): its pivot stands at its node's world
    // position, read as canvas units, and anchors and offset are not used.
    bool placedAtPosition = false;

    // Fills the parent.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        size = {0, 0};
        offset = {0, 0};
    }
    Rect RectIn(const Rect& parent) const;
    // This widget's rectangle in its canvas's units, the canvas as it is laid out now.
    Rect CanvasRect() const;

  private:
    float localScaleFactor(bool x) const;
};

// Where a node stands as the player sees it, in its canvas's units when it is a widget (its
// pivot), else its world position: what a widget's place is to something that moves to it.
Vector3 ScreenPlace(const Node& node);

}  // namespace engine
