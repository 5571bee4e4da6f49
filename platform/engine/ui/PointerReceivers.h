#pragma once
// Components that take pointer input directly implement these; a front end finds them on
// the widget under the pointer and calls them.
#include "platform/engine/Math.h"
#include "platform/engine/ui/UiRect.h"

namespace engine {

struct PointerInfo {
    Vector2 position;  // canvas units
    Vector2 delta;
    int pointerId = 0;
    // The receiving widget's box as laid out on this screen, in the same units (a screen wider
    // than the canvas moves widgets to its edges); empty when the sender does not know it.
    Rect target;
};

// Where a receiver is: as laid out when the event says, else as its own layout puts it.
inline Rect TargetBox(const PointerInfo& e, const UiRect* own) {
    if (e.target.width > 0 && e.target.height > 0) return e.target;
    return own ? own->CanvasRect() : Rect{};
}

class ClickReceiver {
  public:
    virtual ~ClickReceiver() = default;
    virtual void OnClick(const PointerInfo& e) = 0;
};
class PressReceiver {
  public:
    virtual ~PressReceiver() = default;
    virtual void OnPress(const PointerInfo& e) = 0;
};
class ReleaseReceiver {
  public:
    virtual ~ReleaseReceiver() = default;
    virtual void OnRelease(const PointerInfo& e) = 0;
};
class DragReceiver {
  public:
    virtual ~DragReceiver() = default;
    virtual void OnDrag(const PointerInfo& e) = 0;
};

}  // namespace engine
