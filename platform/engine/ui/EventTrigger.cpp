/*
 * Delivers pointer events to components: SendPointerClick calls the click receivers on one object,
 * and an EventTrigger among them hands the event through Run to its entries with the matching
 * eventID.
 */
#include "platform/engine/ui/EventTrigger.h"

#include "platform/engine/GameObject.h"

namespace engine {

void EventTrigger::Run(EventTriggerType type, const PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    // An entry may change the list (add or remove entries); the ones present now answer.
    std::vector<Event<const PointerEventData&>> answering;
    for (const Entry& entry : triggers)
        if (entry.eventID == type) answering.push_back(entry.callback);
    for (const auto& callback : answering) callback.Invoke(e);
}

bool SendPointerClick(GameObject* target, const PointerEventData& e) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target->components())
        if (!c->destroyRequested() && dynamic_cast<IPointerClickHandler*>(c.get()))
            receivers.emplace_back(c.get());
    // A Ref that has become null since the list was filled is skipped, but it still counts towards
    // the returned true.
    for (const Ref<Component>& c : receivers)
        if (Component* live = c.get()) dynamic_cast<IPointerClickHandler*>(live)->OnPointerClick(e);
    return !receivers.empty();
}

}  // namespace engine
