#pragma once
// A pointer-event receiver whose reactions are a list of entries, each naming the pointer
// event it answers. Code can add entries at run time, so a widget can be made to react to
// a tap without a component of its own.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ui/PointerReceivers.h"

namespace engine {

enum class PointerEventKind { PointerClick, PointerDown, PointerUp };

class PointerEvents : public Component,
                      public ClickReceiver,
                      public PressReceiver,
                      public ReleaseReceiver {
  public:
    struct Entry {
        PointerEventKind eventID = PointerEventKind::PointerClick;
        Event<const PointerInfo&> callback;
    };
    std::vector<Entry> triggers;

    void OnClick(const PointerInfo& e) override { Run(PointerEventKind::PointerClick, e); }
    void OnPress(const PointerInfo& e) override { Run(PointerEventKind::PointerDown, e); }
    void OnRelease(const PointerInfo& e) override { Run(PointerEventKind::PointerUp, e); }

  private:
    void Run(PointerEventKind type, const PointerInfo& e);
};

// Delivers a click to the pointer-click receivers on `target`, as a front end does for the
// widget under the pointer. Returns whether any receiver was there.
bool SendPointerClick(Node* target, const PointerInfo& e = {});

}  // namespace engine
