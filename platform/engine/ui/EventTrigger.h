#pragma once
// A pointer-event receiver whose reactions are a list of entries, each naming the pointer
// event it answers. Code can add entries at run time, so a widget can be made to react to
// a tap without a component of its own.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace engine {

enum class EventTriggerType { PointerClick, PointerDown, PointerUp };

class EventTrigger : public Component,
                     public IPointerClickHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler {
  public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<const PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    void OnPointerClick(const PointerEventData& e) override {
        Run(EventTriggerType::PointerClick, e);
    }
    void OnPointerDown(const PointerEventData& e) override {
        Run(EventTriggerType::PointerDown, e);
    }
    void OnPointerUp(const PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }

  private:
    void Run(EventTriggerType type, const PointerEventData& e);
};

// Delivers a click to the pointer-click receivers on `target`, as a front end does for the
// widget under the pointer. Returns whether any receiver was there.
bool SendPointerClick(GameObject* target, const PointerEventData& e = {});

}  // namespace engine
