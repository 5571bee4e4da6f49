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
#include <concepts>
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

// The per-frame passes a component class has work in: the hooks it overrides. A frame visits
// only those components in each pass, so a class without an Update costs nothing per frame.
struct FramePasses {
    static constexpr uint8_t PhysicsStep = 1, Update = 2, AfterUpdate = 4;
    static constexpr uint8_t All = PhysicsStep | Update | AfterUpdate;

    // Read from the class at compile time: a hook not overridden is still Component's own.
    // A hook the class hides from view counts as overridden, which is only slower.
    template <class T>
    static constexpr uint8_t Of();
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
    // Changes whenever any component becomes live or stops being live, or is marked for
    // destroy: what a list of live components may be kept until.
    static uint64_t livenessVersion() { return livenessVersion_; }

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
    uint64_t order_ = 0;   // when it was added: the order of every pass
    uint8_t passes_ = 0;   // the FramePasses its class has work in
    bool listed_ = false;  // on the lists of its passes
    bool enabled_ = true;
    bool initialised_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    static inline uint64_t livenessVersion_ = 1;
};

template <class T>
constexpr uint8_t FramePasses::Of() {
    using Inherited = void (Component::*)();
    uint8_t passes = 0;
    if constexpr (!requires {
                      { &T::PhysicsStep } -> std::same_as<Inherited>;
                  })
        passes |= PhysicsStep;
    if constexpr (!requires {
                      { &T::Update } -> std::same_as<Inherited>;
                  })
        passes |= Update;
    if constexpr (!requires {
                      { &T::AfterUpdate } -> std::same_as<Inherited>;
                  })
        passes |= AfterUpdate;
    return passes;
}

}  // namespace engine
