/*
 * Takes a click from SendPointerClick to the ClickReceiver components of one node; a PointerEvents
 * component there answers through Run, which invokes the callbacks listed for that kind of event.
 */
#include "platform/engine/ui/PointerEvents.h"

#include "platform/engine/Node.h"

namespace engine {

void PointerEvents::Run(PointerEventKind type, const PointerInfo& e) {
    if (!isLive()) return;
    // An entry may change the list (add or remove entries); the ones present now answer.
    std::vector<Event<const PointerInfo&>> answering;
    for (const Entry& entry : triggers)
        if (entry.eventID == type) answering.push_back(entry.callback);
    for (const auto& callback : answering) callback.Invoke(e);
}

bool SendPointerClick(Node* target, const PointerInfo& e) {
    if (!target || !target->isLive()) return false;
    // Gathered before the first call, so a handler that adds or destroys components doesn't
    // disturb the walk over the node's list.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target->components())
        if (!c->destroyRequested() && dynamic_cast<ClickReceiver*>(c.get()))
            receivers.emplace_back(c.get());
    for (const Ref<Component>& c : receivers)
        if (Component* live = c.get()) dynamic_cast<ClickReceiver*>(live)->OnClick(e);
    return !receivers.empty();
}

}  // namespace engine
