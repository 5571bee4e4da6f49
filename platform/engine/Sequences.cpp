// The scheduler of timed sequences and of calls scheduled by name.
#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace engine {

void SuspendSequence(SequenceState* state, std::coroutine_handle<> leaf, WaitKind kind,
                     double seconds, std::function<bool()> condition) {
    state->leaf = leaf;
    state->wait = kind;
    state->frame = Time::frameCount();
    state->condition = std::move(condition);
    switch (kind) {
        case WaitKind::GameTime:
            state->until = Time::GameTime() + seconds;
            break;
        case WaitKind::RealTime:
            state->until = Time::RealTime() + seconds;
            break;
        default:
            state->until = 0;
            break;
    }
}

namespace {

// Runs the sequence until its next wait or its end. Returns false once it has ended.
bool RunSlice(SequenceState& s) {
    s.running = true;
    s.wait = WaitKind::None;
    s.leaf.resume();
    s.running = false;
    if (s.root.done()) {
        if (s.root.promise().error) {
            try {
                std::rethrow_exception(s.root.promise().error);
            } catch (const std::exception& e) {
                std::string owner = s.owner ? s.owner->TypeName() : std::string("sequence");
                Log::Error(owner + " sequence " + (s.name.empty() ? "" : s.name + " ") +
                           "failed: " + e.what());
            }
        }
        s.finished = true;
    }
    if (s.stopRequested) s.finished = true;
    return !s.finished;
}

bool Ready(const SequenceState& s) {
    if (Time::frameCount() <= s.frame) return false;  // a wait never ends in the frame it began
    switch (s.wait) {
        case WaitKind::GameTime:
            return Time::GameTime() >= s.until - 1e-9;
        case WaitKind::RealTime:
            return Time::RealTime() >= s.until - 1e-9;
        case WaitKind::Frame:
            return true;
        case WaitKind::Until:
            return s.condition && s.condition();
        case WaitKind::While:
            return !s.condition || !s.condition();
        case WaitKind::None:
            return true;
    }
    return true;
}

void DestroyFrame(SequenceState& s) {
    if (s.root) {
        s.root.destroy();
        s.root = {};
    }
}

}  // namespace

SequenceId World::StartSequence(Component* owner, std::string name, Task task) {
    if (!task.valid()) return {};
    if (!owner->node()->isLive()) {
        Log::Error("SequenceId couldn't be started because the game object '" +
                   owner->node()->name + "' is inactive!");
        return {};
    }
    auto state = std::make_unique<SequenceState>();
    state->id = nextSequenceId_++;
    state->owner = owner;
    state->name = std::move(name);
    state->root = task.Release();
    state->root.promise().state = state.get();
    state->leaf = state->root;
    SequenceState* raw = state.get();
    sequences_.push_back(std::move(state));
    SequenceId handle{raw->id};
    if (!RunSlice(*raw)) DestroyFrame(*raw);
    return handle;
}

namespace {
// Ends a sequence; one that is running (it stopped itself, or something it called did) ends
// when it next waits.
void Stop(SequenceState& s) {
    if (s.finished) return;
    s.stopRequested = true;
    if (!s.running) {
        s.finished = true;
        DestroyFrame(s);
    }
}
}  // namespace

// Each of these visits every sequence once at most: stopping N sequences is linear in N.
// (Ending a sequence can end others through its destructors, so no iterator is held.)
void World::StopSequence(uint64_t id) {
    // Ids only grow and removal keeps the order, so the list is sorted by id.
    auto it = std::lower_bound(sequences_.begin(), sequences_.end(), id,
                               [](const auto& s, uint64_t i) { return s->id < i; });
    if (it != sequences_.end() && (*it)->id == id) Stop(**it);
}

void World::StopSequences(const Component* owner, std::string_view name) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        SequenceState& s = *sequences_[i];
        if (!s.finished && s.owner.get() == owner && s.name == name) Stop(s);
    }
}

void World::StopSequencesOf(const Component* owner) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        SequenceState& s = *sequences_[i];
        if (!s.finished && s.owner.get() == owner) Stop(s);
    }
}

void World::StopSequencesOfNode(const Node* object) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        SequenceState& s = *sequences_[i];
        if (s.finished) continue;
        Component* c = s.owner.get();
        if (c && c->node() == object) Stop(s);
    }
}

void World::StopSequencesOfDestroyed() {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        SequenceState& s = *sequences_[i];
        if (s.finished) continue;
        Component* c = s.owner.get();
        if (!c || c->destroyRequested()) Stop(s);
    }
}

std::size_t World::runningSequenceCount() const {
    return static_cast<std::size_t>(
        std::count_if(sequences_.begin(), sequences_.end(), [](auto& s) { return !s->finished; }));
}

void World::ResumeSequences() {
    // Sequences started during this pass are appended and wait at least a frame.
    std::size_t n = sequences_.size();
    for (std::size_t i = 0; i < n; ++i) {
        SequenceState& s = *sequences_[i];
        if (s.finished) continue;
        Component* owner = s.owner.get();
        if (!owner || owner->destroyRequested()) {
            Stop(s);
            continue;
        }
        if (!Ready(s)) continue;
        if (!RunSlice(*sequences_[i])) DestroyFrame(*sequences_[i]);
    }
    std::erase_if(sequences_, [](auto& s) { return s->finished && !s->running; });
}

void World::Schedule(Component* owner, std::string name, float delay, float repeat,
                     std::function<void()> call) {
    calls_.push_back({owner, std::move(name), Time::GameTime() + std::max(0.0f, delay),
                      Time::frameCount(), repeat, std::move(call), false});
}

void World::Unschedule(const Component* owner, std::string_view name, bool all) {
    for (auto& c : calls_)
        if (c.owner.get() == owner && (all || c.name == name)) c.cancelled = true;
}

bool World::IsScheduled(const Component* owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](auto& c) {
        return !c.cancelled && c.owner.get() == owner && c.name == name;
    });
}

void World::RunScheduledCalls() {
    std::size_t n = calls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (calls_[i].cancelled) continue;
        if (!calls_[i].owner) {
            calls_[i].cancelled = true;
            continue;
        }
        if (Time::frameCount() <= calls_[i].frame || Time::GameTime() < calls_[i].due - 1e-9)
            continue;
        // The call may schedule more, which can move calls_: it runs from a local, and
        // only the index is trusted afterwards (nothing is erased before the pass ends).
        Component* owner = calls_[i].owner.get();  // destroys wait for the end of the frame
        auto call = std::move(calls_[i].call);
        bool repeating = calls_[i].repeat > 0;
        if (repeating)
            calls_[i].due += calls_[i].repeat;
        else
            calls_[i].cancelled = true;
        try {
            call();
        } catch (const std::exception& e) {
            LogFailure(owner->TypeName() + "." + calls_[i].name, e.what());
        } catch (...) {
            LogFailure(owner->TypeName() + "." + calls_[i].name, "unknown exception");
        }
        if (repeating) calls_[i].call = std::move(call);
    }
    std::erase_if(calls_, [](auto& c) { return c.cancelled; });
}

}  // namespace engine
