/*
 * Runs the scene tree: it owns the nodes, switches their components on and off, and drives each
 * frame through Step in a fixed order. Activation goes down the tree from RefreshObject to
 * RefreshComponent, which compares the wanted state with live_ and calls the hooks; an open build
 * puts this off until its outermost EndBuild. Destruction has two parts: Destroy marks and
 * unlists, and FlushDestroys later runs the removal hooks and frees. In between, a marked object
 * still exists, which is why the lookups test destroyRequested_.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <typeinfo>

#include "platform/engine/Assert.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"

namespace engine {

World& World::Get() {
    static World* world = new World();  // lives for the process; Reset() empties it
    return *world;
}

// Registered scenes stay, and the order and hook id counters keep counting, so an id from before a
// Reset is not given out again.
void World::Reset() {
    World& w = Get();
    w.pendingLoad_ = -1;
    for (auto& o : w.nodes_)
        if (!o->parent_) w.Destroy(o.get());
    w.delayedDestroys_.clear();
    // Runs before the lists below are cleared, because removal hooks may still add sequences,
    // calls or frame hooks, and those must go too.
    w.FlushDestroys();
    w.sequences_.clear();
    w.calls_.clear();
    w.frameHooks_.Clear();
    w.physicsHooks_.Clear();
    w.pendingStart_.clear();
    w.starting_.clear();
    w.allComponents_.clear();
    w.physicsSteps_.Clear();
    w.updates_.Clear();
    w.afterUpdates_.Clear();
    w.builtComponents_.clear();
    w.buildDepth_ = 0;
    w.activeScene_ = -1;
    w.buildingScene_ = -1;
    w.sceneLoads_ = 0;
    w.fixedAccumulator_ = 0;
    w.focused_ = false;
    w.quitRequested_ = false;
    Physics::Reset();
    MainThreadQueue::Clear();
    Input::Reset();
    Time::Reset();
}

void World::LogFailure(std::string_view where, std::string_view what) {
    Log::Error(std::string(where) + ": " + std::string(what));
}

// --- scenes -------------------------------------------------------------------

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering the same index again replaces the earlier scene.
    scenes_[buildIndex] = Scene{std::move(name), std::move(builder)};
}

void World::LoadScene(int buildIndex) {
    if (!scenes_.count(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build");
        return;
    }
    // Only noted here; Step does the load as its last stage. Of several calls in one frame, the
    // last one wins.
    pendingLoad_ = buildIndex;
}

void World::LoadSceneNow(int buildIndex) {
    // The host's own load: of a scene it registered, and between frames, where no object's
    // code is running on the tree it replaces.
    ENGINE_ASSERT(scenes_.count(buildIndex) > 0);
    ENGINE_ASSERT(!stepping_);
    if (!scenes_.count(buildIndex)) {
        LoadScene(buildIndex);  // logs
        return;
    }
    PerformSceneLoad(buildIndex);
}

std::string World::ActiveSceneName() const {
    auto it = scenes_.find(activeScene_);
    return it == scenes_.end() ? std::string() : it->second.name;
}

void World::PerformSceneLoad(int buildIndex) {
    // Cleared first, so that a LoadScene made by a removal hook or by the builder during this load
    // stays pending for a later Step.
    pendingLoad_ = -1;
    for (auto& o : nodes_)
        if (!o->parent_ && o->scene_ != kKeptScene) Destroy(o.get());
    FlushDestroys();
    activeScene_ = buildIndex;
    buildingScene_ = buildIndex;
    sceneLoads_++;
    BeginBuild();
    Guarded("Loading scene " + scenes_[buildIndex].name, scenes_[buildIndex].builder);
    buildingScene_ = -1;
    EndBuild();
}

// --- objects ------------------------------------------------------------------

Node* World::NewNode(std::string name, Node* parent) {
    auto object = std::unique_ptr<Node>(new Node(std::move(name)));
    Node* raw = object.get();
    // A new root belongs to the scene being built, or else to the active one; with a parent, the
    // parent's scene replaces this below.
    raw->scene_ = buildingScene_ >= 0 ? buildingScene_ : activeScene_;
    nodes_.push_back(std::move(object));
    if (parent) {
        // Adding to children_ could invalidate the iterators of a walk in progress.
        ENGINE_ASSERT(Node::treeWalks() == 0);
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(raw);
    }
    raw->live_ = !parent || parent->live_;
    return raw;
}

void World::BeginBuild() {
    buildDepth_++;
}

void World::EndBuild() {
    ENGINE_ASSERT(buildDepth_ > 0);  // each EndBuild closes a BeginBuild
    // Builds nest, and only the outermost EndBuild wakes components: with a depth of 2, the first
    // call leaves 1 and returns.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // Objects may have been deactivated or moved while the build ran: each component is
    // woken by the state its object is in now, in the order the components were added.
    auto built = std::move(builtComponents_);
    // The list is taken out and emptied before any hook runs, since a hook may open a build of its
    // own and fill it again.
    builtComponents_.clear();
    for (auto& ref : built)
        if (Component* c = ref.get()) RefreshComponent(c);
}

void World::OnComponentAttached(Component* c) {
    // The pass lists are given this number with the component, and it stays the same when the
    // component is taken off and listed again.
    c->order_ = nextOrder_++;
    allComponents_.push_back(c);
    if (buildDepth_ > 0)
        builtComponents_.push_back(c);
    else
        RefreshComponent(c);
}

// Logs a std::exception thrown by the hook and returns normally, so one component's failure does
// not keep the caller from going on to the next.
void World::Notify(Component* c, void (Component::*hook)(), const char* what) {
    try {
        (c->*hook)();
    } catch (const std::exception& e) {
        Log::Error(c->TypeName() + "." + what + " on " + c->name() + ": " + e.what());
    }
}

void World::ListInPasses(Component* c) {
    // This has to be called after a change to live_, started_ or destroyRequested_, as the lists
    // do not follow those flags by themselves. listed_ remembers the last answer, so repeated
    // calls neither add nor remove twice.
    bool wanted = c->live_ && c->started_ && !c->destroyRequested_;
    if (wanted == c->listed_) return;
    c->listed_ = wanted;
    auto apply = [&](PassList& pass, uint8_t bit) {
        if (!(c->passes_ & bit)) return;
        if (wanted)
            pass.Add(c, c->order_);
        else
            pass.Remove(c, c->order_);
    };
    apply(physicsSteps_, FramePasses::PhysicsStep);
    apply(updates_, FramePasses::Update);
    apply(afterUpdates_, FramePasses::AfterUpdate);
}

template <void (Component::*Hook)()>
void World::RunPass(PassList& pass, const char* what) {
    // Calling through the member pointer still dispatches virtually, so the component's own
    // override runs.
    pass.Run([](Component* c) { (c->*Hook)(); },
             [what](Component* c, const std::exception& e) {
                 Log::Error(c->TypeName() + "." + what + " on " + c->name() + ": " + e.what());
             });
}

void World::RefreshComponent(Component* c) {
    if (buildDepth_ > 0 || c->destroyRequested()) return;
    Node* o = c->owner_;
    // Init runs once, when the object is first live, even if the component itself is disabled.
    if (o->live_ && !c->initialised_) {
        c->initialised_ = true;
        Notify(c, &Component::Init, "Init");
    }
    // Worked out after Init, which may have disabled or destroyed the component or switched its
    // object off.
    bool shouldLive = c->initialised_ && c->enabled_ && o->live_ && !c->destroyRequested();
    if (shouldLive && !c->live_) {
        // Set before OnActivated runs, so a refresh caused by that hook finds the component live
        // already and does not activate it twice.
        c->live_ = true;
        Component::livenessVersion_++;
        ListInPasses(c);
        Notify(c, &Component::OnActivated, "OnActivated");
        // startQueued_ keeps a component that is switched on, off and on again before the next
        // frame from being queued twice.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStart_.push_back(c);
        }
    } else if (!shouldLive && c->live_) {
        c->live_ = false;
        Component::livenessVersion_++;
        ListInPasses(c);
        Notify(c, &Component::OnDeactivated, "OnDeactivated");
    }
}

void World::RefreshObject(Node* object) {
    // active_ is the object's own wish and live_ the result: a child with active_ set is not live
    // under a parent that is not, and comes back with the parent.
    bool active = object->active_ && (!object->parent_ || object->parent_->live_);
    bool changed = active != object->live_;
    object->live_ = active;
    // Sequences end before the components hear OnDeactivated.
    if (changed && !active) StopSequencesOfNode(object);
    if (changed) {
        // Indexed, with the size read on each turn, because a hook may add a component to this
        // object.
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            RefreshComponent(object->components_[i].get());
    }
    // Children may be destroyed or added by the hooks above; walk a copy.
    auto children = object->children_;
    for (Node* child : children)
        if (child->parent_ == object) RefreshObject(child);
}

void World::Destroy(Node* object, float delaySeconds) {
    if (!object || object->destroyRequested_) return;
    if (delaySeconds > 0) {
        // Due in game time, so the wait stretches while the game is held: a delay of 2 asked for
        // at 10 is due at 12 on that clock.
        delayedDestroys_.push_back({object, Time::GameTime() + delaySeconds});
        return;
    }
    object->destroyRequested_ = true;
    Component::livenessVersion_++;
    for (auto& c : object->components_) {
        c->destroyRequested_ = true;
        // Leaves the pass lists now, while live_ stays set so that DestroyComponentNow still sends
        // OnDeactivated later.
        ListInPasses(c.get());
    }
    Node::TreeWalk walk;
    // The whole subtree gets marked, which lets FlushDestroys start from the topmost marked object
    // alone.
    for (Node* child : object->children_) Destroy(child);
    destroysPending_ = true;
}

void World::Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    Component::livenessVersion_++;
    ListInPasses(component);
    destroysPending_ = true;
}

void World::KeepAcrossScenes(Node* object) {
    if (!object) return;
    if (object->parent_) {
        Log::Warning("KeepAcrossScenes only works for root objects: " + object->name);
        return;
    }
    std::vector<Node*> stack{object};
    while (!stack.empty()) {
        Node* o = stack.back();
        Node::TreeWalk walk;
        stack.pop_back();
        // PerformSceneLoad spares roots with this mark. Descendants get it too, since NewNode
        // copies the scene from the parent.
        o->scene_ = kKeptScene;
        for (Node* c : o->children_) stack.push_back(c);
    }
}

void World::DestroyComponentNow(Component* c) {
    if (c->live_) {
        c->live_ = false;
        Component::livenessVersion_++;
        ListInPasses(c);
        Notify(c, &Component::OnDeactivated, "OnDeactivated");
    }
    // OnRemoved pairs with Init, so a component whose object was never live gets neither.
    if (c->initialised_) Notify(c, &Component::OnRemoved, "OnRemoved");
}

void World::ForgetDestroyed() {
    // One sweep for all the components of a round, before any is freed: a scene of N
    // components unloads in time linear in N.
    auto doomed = [](const Component* c) { return c->destroyRequested_; };
    std::erase_if(allComponents_, doomed);
    // These lists hold plain pointers, which would dangle once FlushDestroys frees the components.
    std::erase_if(pendingStart_, doomed);
    StopSequencesOfDestroyed();
    for (auto& call : calls_)
        if (Component* c = call.owner.get(); !c || c->destroyRequested_) call.cancelled = true;
}

void World::DestroyNow(Node* object) {
    ENGINE_ASSERT(Node::treeWalks() == 0);
    // Children first, so a parent's OnRemoved still sees a consistent tree above it.
    auto children = object->children_;
    // Walks a copy because each child's own DestroyNow erases it from object->children_.
    for (Node* child : children) DestroyNow(child);
    for (auto& c : object->components_) DestroyComponentNow(c.get());
    if (object->parent_) {
        auto& siblings = object->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
    }
    object->parent_ = nullptr;
    // The world pose was composed from the parent just cut off, so a later query has to compose it
    // again without one.
    object->transform_.MarkStale();
}

void World::FlushDestroys() {
    int rounds = 0;
    // The limit of 16 rounds ends the loop even if hooks keep destroying something new each time.
    while (destroysPending_ && rounds++ < 16) {  // OnRemoved may destroy more
        destroysPending_ = false;
        // Whole objects.
        std::vector<Node*> doomed;
        // Lists only the top of each marked subtree, as DestroyNow reaches the rest: with a root
        // and its child both marked, just the root is taken.
        for (auto& o : nodes_)
            if (o->destroyRequested_ && (!o->parent_ || !o->parent_->destroyRequested_))
                doomed.push_back(o.get());
        for (Node* o : doomed) DestroyNow(o);
        // Single components on surviving objects.
        for (auto& o : nodes_) {
            if (o->destroyRequested_) continue;
            for (auto& c : o->components_)
                if (c->destroyRequested_) DestroyComponentNow(c.get());
        }
        // Has to come before the two erasures below, which free the components it still reads.
        ForgetDestroyed();
        for (auto& o : nodes_)
            if (!o->destroyRequested_)
                std::erase_if(o->components_, [](auto& c) { return c->destroyRequested_; });
        std::erase_if(nodes_, [](auto& o) { return o->destroyRequested_; });
    }
}

std::vector<Node*> World::Roots() const {
    // Kept roots come first, so FindByPath tries them before a scene's root of the same name.
    std::vector<Node*> out;
    for (auto& o : nodes_)
        if (!o->parent_ && !o->destroyRequested_ && o->scene_ == kKeptScene) out.push_back(o.get());
    for (auto& o : nodes_)
        if (!o->parent_ && !o->destroyRequested_ && o->scene_ != kKeptScene) out.push_back(o.get());
    return out;
}

Node* World::FindByPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Node* root : Roots()) {
        if (root->name != first) continue;
        if (slash == std::string_view::npos) return root;
        // For "A/B/C" this looks for "B/C" under the root "A". If that fails, the search goes on,
        // since another root may have the same name.
        if (Node* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node* World::FindActive(std::string_view name) const {
    // With several matches, the one created first wins; objects that are not live are passed over.
    for (auto& o : nodes_)
        if (!o->destroyRequested_ && o->live_ && o->name == name) return o.get();
    return nullptr;
}

Node* World::FindTagged(std::string_view tag) const {
    for (auto& o : nodes_)
        if (!o->destroyRequested_ && o->live_ && o->tag == tag) return o.get();
    return nullptr;
}

// --- frame --------------------------------------------------------------------

int World::AddFrameHook(FrameHook hook) {
    // Frame and physics hooks draw from one counter, so an id names a hook of one kind only.
    frameHooks_.Add(nextHookId_, std::move(hook));
    return nextHookId_++;
}

void World::RemoveFrameHook(int id) {
    frameHooks_.Remove(id);
}

bool World::HasFrameHook(int id) const {
    return frameHooks_.Has(id);
}

int World::AddPhysicsHook(std::function<void(float)> hook) {
    physicsHooks_.Add(nextHookId_, std::move(hook));
    return nextHookId_++;
}

void World::RemovePhysicsHook(int id) {
    physicsHooks_.Remove(id);
}

void World::RunPhysicsStep(float dt) {
    // Hooks and components go before Physics::Step, so what they change is in place when the
    // simulation advances.
    physicsHooks_.Run([dt](auto& hook) { Guarded("physics", [&] { hook(dt); }); });
    RunPass<&Component::PhysicsStep>(physicsSteps_, "PhysicsStep");
    Physics::Step(dt);
}

void World::Step(float realDeltaSeconds) {
    struct Stepping {
        bool& on;
        explicit Stepping(bool& flag) : on(flag) { on = true; }
        // Cleared by the destructor, so an exception leaving Step cannot leave stepping_ set and
        // trip the check in LoadSceneNow.
        ~Stepping() { on = false; }
    } stepping{stepping_};
    // 1. time and input
    Time::BeginFrame(realDeltaSeconds);
    Input::BeginFrame();

    // 2. main-thread queue
    MainThreadQueue::Drain(Time::RealTime());

    // 3. fixed steps, in game time; none while the time scale is 0
    fixedAccumulator_ += Time::Delta();
    // Read once, so a SetPhysicsDelta made during these steps takes effect from the next frame.
    const float fixedDt = Time::PhysicsDelta();
    int steps = 0;
    // The remainder carries over: at 0.02 a step, 0.05 of game time gives two steps and leaves
    // about 0.01 for the next frame.
    while (fixedAccumulator_ >= fixedDt && steps < 8) {
        RunPhysicsStep(fixedDt);
        fixedAccumulator_ -= fixedDt;
        steps++;
    }
    // At 0.02 a step, a frame of 0.5 runs 8 steps for 0.16, and the other 0.34 is dropped.
    if (steps == 8) fixedAccumulator_ = 0;  // don't spiral after a long stall

    // 4. Start, Update, AfterUpdate
    // (Start may queue more, for the next frame; the two buffers keep their room.)
    starting_.swap(pendingStart_);
    for (Component* c : starting_) {
        if (!c) continue;
        // Cleared ahead of the checks that skip, because RefreshComponent queues only a component
        // that is not marked as queued.
        c->startQueued_ = false;
        if (c->started_) continue;
        if (!c->live_ || c->destroyRequested_) continue;  // starts when it is enabled again
        // Set before ListInPasses, which lists only started components; the Update pass below can
        // then include it in this same frame.
        c->started_ = true;
        ListInPasses(c);
        Notify(c, &Component::Start, "Start");
    }
    starting_.clear();
    RunPass<&Component::Update>(updates_, "Update");
    RunPass<&Component::AfterUpdate>(afterUpdates_, "AfterUpdate");

    // 5. sequences and scheduled calls
    ResumeSequences();
    RunScheduledCalls();

    // 6. frame hooks
    frameHooks_.Run([](auto& hook) { Guarded("frame hook", hook); });

    // 7. deferred destroys
    for (auto& d : delayedDestroys_)
        if (d.due <= Time::GameTime())
            if (Node* o = d.object.get()) Destroy(o);
    // Destroy has only marked the due objects, so their entries are dropped here, along with those
    // whose object is already gone.
    std::erase_if(delayedDestroys_, [](auto& d) { return !d.object || d.due <= Time::GameTime(); });
    // Comes after all the passes and hooks, so an object destroyed earlier in the frame is not
    // freed while they run.
    FlushDestroys();

    // 8. scene load
    if (pendingLoad_ >= 0) PerformSceneLoad(pendingLoad_);
}

void World::SetFocused(bool focused) {
    focused_ = focused;
    // The count is fixed up front, so components added by a hook are not told of this change.
    // Indexing keeps the loop valid if the list grows and moves.
    std::size_t n = allComponents_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = allComponents_[i];
        if (c && c->live_) {
            try {
                c->OnFocusChanged(focused);
            } catch (const std::exception& e) {
                Log::Error(c->TypeName() + ".OnFocusChanged: " + e.what());
            }
        }
    }
}

}  // namespace engine
