/*
 * Forwards a component's calls to the node that owns it and to the one World, which handles
 * sequences and scheduled calls; the component stores neither. Most calls pass `this`, so that one
 * component's sequences and calls can be told from another's. The owner is followed unchecked, so
 * transform and name need a component already attached to a node.
 */
#include "platform/engine/Component.h"

#include <typeinfo>

#include "platform/engine/Node.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/World.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name;
}

void Component::SetEnabled(bool on) {
    // Setting the value it already has asks for no refresh. The flag is stored before the refresh,
    // which must find the new value.
    if (enabled_ == on) return;
    enabled_ = on;
    World::Get().RefreshComponent(this);
}

SequenceId Component::StartSequence(Task task) {
    return World::Get().StartSequence(this, {}, std::move(task));
}

SequenceId Component::StartSequence(std::string name, Task task) {
    return World::Get().StartSequence(this, std::move(name), std::move(task));
}

void Component::StopSequence(SequenceId c) {
    // Id 0 stands for no sequence, so a default SequenceId can be passed freely.
    if (c) World::Get().StopSequence(c.id);
}

void Component::StopSequence(std::string_view name) {
    World::Get().StopSequences(this, name);
}
void Component::StopSequences() {
    World::Get().StopSequencesOf(this);
}

void Component::Schedule(std::string name, float delaySeconds, std::function<void()> call) {
    // The repeat of -1 marks a single call; ScheduleRepeating passes only values above zero.
    World::Get().Schedule(this, std::move(name), delaySeconds, -1, std::move(call));
}

void Component::ScheduleRepeating(std::string name, float delaySeconds, float repeatSeconds,
                                  std::function<void()> call) {
    // A repeat of 0 or less becomes 0.0001 seconds, so it cannot be mistaken for the single call's
    // -1; a repeat of 2 stays 2.
    World::Get().Schedule(this, std::move(name), delaySeconds,
                          repeatSeconds > 0 ? repeatSeconds : 0.0001f, std::move(call));
}

void Component::Unschedule(std::string_view name) {
    World::Get().Unschedule(this, name, false);
}
void Component::Unschedule() {
    World::Get().Unschedule(this, {}, true);
}
bool Component::IsScheduled(std::string_view name) const {
    return World::Get().IsScheduled(this, name);
}

std::string Component::TypeName() const {
    // Component has virtual methods, so typeid of the object gives its actual class: a Camera
    // reports its own name without overriding this.
    return PlainTypeName(typeid(*this).name());
}

}  // namespace engine
