#pragma once
// Components that take pointer input directly implement these; a front end finds them on
// the widget under the pointer and calls them.
#include "platform/engine/Math.h"

namespace engine {

struct PointerInfo {
    Vector2 position;  // canvas units
    Vector2 delta;
    int pointerId = 0;
};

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
