#pragma once
// The runtime that owns every scene object and steps the frame.
//
// One frame, in this order (World::Step):
//   1. time advances; input edges are latched, and so is every FrameLatched value (the
//      driving command): what sources wrote since the last frame is this frame's, and the
//      writing for the next one starts clean
//   2. main-thread queue: SDK completions whose real-time latency has passed
//   3. fixed physics steps: physics hooks, PhysicsStep, trigger enter/leave
//   4. Start for newly enabled components, then Update, then AfterUpdate
//   5. timed sequences and calls scheduled by name, resumed in the order they were started
//   6. frame hooks (tweens)
//   7. deferred destroys
//   8. a requested scene load
// So a scene load asked for inside a handler takes effect after that handler and the rest
// of the frame, and objects of the old scene are removed together before the new one is built.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/HookList.h"
#include "platform/engine/Node.h"
#include "platform/engine/PassList.h"
#include "platform/engine/Task.h"

namespace engine {

struct SequenceState {
    uint64_t id = 0;
    Ref<Component> owner;
    std::string name;
    std::coroutine_handle<Task::promise_type> root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

using SceneBuilder = std::function<void()>;

class World {
  public:
    static World& Get();
    // Destroys every object and sequence and forgets the registered scenes' state
    // (the registrations themselves stay). Time is reset too.
    static void Reset();

    // --- scenes -------------------------------------------------------------
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    // Asks for a load; it takes effect at the end of the current frame.
    void LoadScene(int buildIndex);
    // Loads at once; for the host at launch and for tests, never from a callback.
    void LoadSceneNow(int buildIndex);
    int ActiveSceneIndex() const { return activeScene_; }
    std::string ActiveSceneName() const;
    bool HasPendingLoad() const { return pendingLoad_ >= 0; }
    int sceneLoadCount() const { return sceneLoads_; }

    // --- objects ------------------------------------------------------------
    // While a build runs, lifecycle calls are held back and made, in creation order,
    // when the outermost build ends; so a whole scene or template copy exists before
    // any Init sees it.
    void BeginBuild();
    void EndBuild();
    void Destroy(Node* object, float delaySeconds = 0);
    void Destroy(Component* component);
    void KeepAcrossScenes(Node* object);
    // Root objects of the loaded scenes, kept ones first, in creation order.
    std::vector<Node*> Roots() const;
    Node* FindByPath(std::string_view path) const;
    // The first active object with this name, as a designer's lookup would find it.
    Node* FindActive(std::string_view name) const;
    Node* FindTagged(std::string_view tag) const;
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (Component* c : allComponents_)
            if (c && !c->destroyRequested() && (includeInactive || c->isLive()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        FindAllInto(out, includeInactive);
        return out;
    }
    // The same into a list the caller keeps, so a caller that looks every frame (the renderer)
    // reuses its storage.
    template <class T>
    void FindAllInto(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        for (Component* c : allComponents_)
            if (c && !c->destroyRequested() && (includeInactive || c->isLive()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    std::size_t nodeCount() const { return nodes_.size(); }

    // --- frame --------------------------------------------------------------
    void Step(float realDeltaSeconds);
    using FrameHook = std::function<void()>;
    // Runs in phase 6 of every frame; returns an id for RemoveFrameHook.
    int AddFrameHook(FrameHook hook);
    void RemoveFrameHook(int id);
    bool HasFrameHook(int id) const;
    // Runs at the start of each fixed step, before PhysicsStep (a physics backend).
    int AddPhysicsHook(std::function<void(float)> hook);
    void RemovePhysicsHook(int id);

    // --- application --------------------------------------------------------
    void SetFocused(bool focused);
    bool hasFocus() const { return focused_; }
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- sequences and scheduled calls (used by Component) ------------------
    SequenceId StartSequence(Component* owner, std::string name, Task task);
    void StopSequence(uint64_t id);
    void StopSequences(const Component* owner, std::string_view name);
    void StopSequencesOf(const Component* owner);
    void StopSequencesOfNode(const Node* object);
    std::size_t runningSequenceCount() const;
    void Schedule(Component* owner, std::string name, float delay, float repeat,
                  std::function<void()> call);
    void Unschedule(const Component* owner, std::string_view name, bool all);
    bool IsScheduled(const Component* owner, std::string_view name) const;

    // Runs `fn`, logging any exception it throws instead of letting it out.
    template <class Fn>
    static void Guarded(std::string_view where, Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogFailure(where, e.what());
        } catch (...) {
            LogFailure(where, "unknown exception");
        }
    }
    static void LogFailure(std::string_view where, std::string_view what);

    // Internal: object and component bookkeeping used by Node and Component.
    Node* NewNode(std::string name, Node* parent);
    void OnComponentAttached(Component* c);
    void RefreshObject(Node* object);
    void RefreshComponent(Component* c);

  private:
    World() = default;
    void FlushDestroys();
    void DestroyNow(Node* object);
    void DestroyComponentNow(Component* c);
    void ForgetDestroyed();
    void StopSequencesOfDestroyed();
    void PerformSceneLoad(int buildIndex);
    void ResumeSequences();
    void RunScheduledCalls();
    void RunPhysicsStep(float dt);
    void Notify(Component* c, void (Component::*hook)(), const char* what);
    // Puts a component on (or takes it off) the lists of the passes its class has work in,
    // as its state now says: live, started and not being destroyed.
    void ListInPasses(Component* c);
    template <void (Component::*Hook)()>
    void RunPass(PassList& pass, const char* what);

    struct Scene {
        std::string name;
        SceneBuilder builder;
    };
    struct ScheduledCall {
        Ref<Component> owner;
        std::string name;
        double due = 0;
        int64_t frame = 0;
        float repeat = -1;
        std::function<void()> call;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<Node> object;
        double due;
    };

    std::map<int, Scene> scenes_;
    int activeScene_ = -1;
    int buildingScene_ = -1;
    int pendingLoad_ = -1;
    int sceneLoads_ = 0;

    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<Component*> allComponents_;
    uint64_t nextOrder_ = 1;
    PassList physicsSteps_, updates_, afterUpdates_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> starting_;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> builtComponents_;
    bool destroysPending_ = false;
    std::vector<DelayedDestroy> delayedDestroys_;

    std::vector<std::unique_ptr<SequenceState>> sequences_;
    uint64_t nextSequenceId_ = 1;
    std::vector<ScheduledCall> calls_;

    HookList<FrameHook> frameHooks_;
    HookList<std::function<void(float)>> physicsHooks_;
    int nextHookId_ = 1;
    double fixedAccumulator_ = 0;

    bool focused_ = false;
    bool quitRequested_ = false;
};

// Shorthands in the words game code says most.
namespace Scenes {
inline void LoadScene(int buildIndex) {
    World::Get().LoadScene(buildIndex);
}
inline int ActiveSceneIndex() {
    return World::Get().ActiveSceneIndex();
}
}  // namespace Scenes
inline void Destroy(Node* object, float delay = 0) {
    World::Get().Destroy(object, delay);
}
inline void Destroy(Component* component) {
    World::Get().Destroy(component);
}
inline void KeepAcrossScenes(Node* object) {
    World::Get().KeepAcrossScenes(object);
}

}  // namespace engine
