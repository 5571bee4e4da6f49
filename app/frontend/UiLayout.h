#pragma once
// Where every active widget of the screen-space canvases lands on the screen, in draw order.
// Painting and hit testing both read this list, so what is hit is what is seen.
//
// A canvas keeps its reference size's aspect as the window changes shape: the shorter side
// of the safe area (the screen less the notch and the banners' bands) fits the reference and
// the longer one gains canvas units, so anchored widgets follow the safe area's edges and
// nothing of the reference area is cut off or under a banner. A panel's backdrop (a child of
// the canvas that fills it) is drawn over the whole screen, behind the banners.
#include <vector>

#include "app/frontend/ScreenShape.h"
#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/UiRect.h"

namespace engine {
class Canvas;
}

namespace frontend {

struct UiNode {
    engine::Node* object = nullptr;
    engine::Rect screen;        // pixels
    float alpha = 1;            // product of the ControlGroups above it
    bool interactable = true;   // no ControlGroup above turns interaction off
    bool blocksPointer = true;  // no ControlGroup above lets the pointer through
    int canvas = 0;             // index into UiLayout::canvases
};

struct CanvasPlacement {
    engine::Node* object = nullptr;
    float scale = 1;          // pixels per canvas unit
    engine::Rect canvasRect;  // in canvas units, origin top-left
    engine::Vector2 origin;   // where the canvas's top-left is on the screen, in pixels
};

class UiLayout {
  public:
    // Lays out every active canvas for a screen of `width` x `height` pixels (one pixel a dp,
    // no notch).
    static UiLayout Build(int width, int height);
    static UiLayout Build(const ScreenShape& screen);
    // The same in place, keeping the lists' storage (the renderer lays out every frame).
    void Rebuild(const ScreenShape& screen);

    std::vector<CanvasPlacement> canvases;  // in draw order
    std::vector<UiNode> nodes;              // in draw order, bottom first
    float density = 1;                      // the screen's pixels per dp

    // A screen point in the canvas's units.
    engine::Vector2 ToCanvas(int canvas, engine::Vector2 screen) const;

  private:
    std::vector<engine::Canvas*> roots_;
};

}  // namespace frontend
