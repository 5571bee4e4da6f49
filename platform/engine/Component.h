#pragma once
// A behaviour attached to a node. The engine calls the lifecycle hooks:
//   Init            once, the first time the node is live (active up its whole chain)
//   OnActivated     each time the component becomes enabled on a live node
//   Start           once, before the component's first Update
//   PhysicsStep     every fixed physics step; Update and AfterUpdate every frame
//   OnDeactivated   each time it stops being enabled and live
//   OnRemoved       when it is destroyed (only if it was ever initialised)
//   OnVolumeEnter / OnVolumeLeave   from the physics step, for trigger volumes
//   OnFocusChanged                  when the application gains or loses focus
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace engine {

class Node;
class Transform;
class Collider;

// A started sequence, for StopSequence.
struct SequenceId {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Component : public EngineObject {
  public:
    ~Component() override = default;

    Node* node() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on an object that is active in the hierarchy, and past Init.
    bool isLive() const { return live_; }

    // Timed sequences owned by this component; they end when its object is
    // deactivated or destroyed.
    SequenceId StartSequence(Task task);
    SequenceId StartSequence(std::string name, Task task);
    void StopSequence(SequenceId c);
    void StopSequence(std::string_view name);
    void StopSequences();

    // Calls scheduled by name after a delay in game time.
    void Schedule(std::string name, float delaySeconds, std::function<void()> call);
    void ScheduleRepeating(std::string name, float delaySeconds, float repeatSeconds,
                           std::function<void()> call);
    void Unschedule(std::string_view name);
    void Unschedule();
    bool IsScheduled(std::string_view name) const;

    virtual void Init() {}
    virtual void OnActivated() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void AfterUpdate() {}
    virtual void PhysicsStep() {}
    virtual void OnDeactivated() {}
    virtual void OnRemoved() {}
    virtual void OnVolumeEnter(Collider& /*other*/) {}
    virtual void OnVolumeLeave(Collider& /*other*/) {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}

    // For the scene-tree dump.
    virtual std::string TypeName() const;

  private:
    friend class Node;
    friend class World;
    Node* owner_ = nullptr;
    bool enabled_ = true;
    bool initialised_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
