#pragma once
// A behaviour attached to a scene object. The engine calls the lifecycle hooks:
//   Awake        once, the first time the object is active in the hierarchy
//   OnEnable     each time the component becomes enabled on an active object
//   Start        once, before the component's first Update
//   FixedUpdate  every physics step; Update and LateUpdate every frame
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    when it is destroyed (only if it was ever awake)
//   OnTriggerEnter / OnTriggerExit   from the physics step
//   OnApplicationFocus               when the application gains or loses focus
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// A started sequence, for StopCoroutine.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Component : public EngineObject {
  public:
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on an object that is active in the hierarchy, and past Awake.
    bool isActiveAndEnabled() const { return live_; }

    // Timed sequences owned by this component; they end when its object is
    // deactivated or destroyed.
    Coroutine StartCoroutine(Task task);
    Coroutine StartCoroutine(std::string name, Task task);
    void StopCoroutine(Coroutine c);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Calls scheduled by name after a delay in game time.
    void Invoke(std::string name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                         std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // For the scene-tree dump.
    virtual std::string TypeName() const;

  private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
