/*
 * Animates floats, and through them fills, positions and scales, by advancing the active tweens
 * once per frame. The factories build a Tween and hand it to Add, which puts it on one shared list
 * and keeps Tick hooked into the world's frame. Tick has each active tween ease from its start
 * value towards its end and pass the result to its setter, then drops the ended ones. A killed
 * tween is only marked inactive and stays listed until a later Tick, unless KillAll empties the
 * list.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Widgets.h"

namespace tween {
namespace {

// The list shares ownership of its tweens, so one whose TweenRef the caller drops still runs on.
struct Manager {
    std::vector<TweenRef> tweens;
    std::vector<TweenRef> running;
    int hook = 0;
    uint64_t worldEpoch = 0;
};

Manager& Tweens() {
    static Manager m;
    return m;
}

void Tick() {
    Manager& m = Tweens();
    float dt = engine::Time::Delta(), rdt = engine::Time::RealDelta();
    // Callbacks may add or kill tweens: advance a copy, kept between frames for its room.
    m.running.assign(m.tweens.begin(), m.tweens.end());
    // A tween added by a callback is not in the copy, so it first advances next frame; one killed
    // earlier in this pass is skipped by the active check.
    for (auto& t : m.running)
        if (t->IsActive()) engine::World::Guarded("tween", [&] { t->Advance(dt, rdt); });
    m.running.clear();
    std::erase_if(m.tweens, [](auto& t) { return !t->IsActive(); });
}

TweenRef Add(TweenRef t) {
    Manager& m = Tweens();
    // The world forgets its hooks when it is reset; register again when that happened.
    if (!engine::World::Get().HasFrameHook(m.hook))
        m.hook = engine::World::Get().AddFrameHook(Tick);
    m.tweens.push_back(t);
    return t;
}

}  // namespace

Tween::Tween(std::function<float()> getter, std::function<void(float)> setter, float end,
             float duration)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end),
      duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero counts as one pass; any negative count repeats until the tween is killed.
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}
Tween& Tween::OnRealClock() {
    realTime_ = true;
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}
Tween& Tween::SetTarget(const engine::Node* target) {
    target_ = const_cast<engine::Node*>(target);
    // Remembers that there was a target, so that Advance can tell a target since destroyed from
    // none ever set.
    hasTarget_ = target != nullptr;
    return *this;
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    // Cleared before any callback runs, so a callback that kills this tween again returns at once.
    active_ = false;
    if (complete) {
        // A tween killed during its delay has not read its start value yet, and Apply needs it.
        if (!started_ && getter_) start_ = getter_();
        // An even number of yoyo passes ends back at the start: 2 passes go out and return, so
        // progress is 0. Endless tweens finish at 1.
        Apply(loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0 ? 0.0f : 1.0f);
        if (onComplete_) onComplete_();
    }
}

void Tween::Apply(float progress) {
    if (setter_) setter_(start_ + (end_ - start_) * Evaluate(ease_, progress, overshoot_));
}

bool Tween::Advance(float gameDt, float realDt) {
    if (!active_) return false;
    if (hasTarget_ && !target_) {
        active_ = false;
        return false;
    }
    float dt = realTime_ ? realDt : gameDt;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return true;
        // Only the time beyond the delay counts: with a delay of 0.5 and 0.4 elapsed, a step of
        // 0.2 leaves 0.1 to play.
        dt = delayElapsed_ - delay_;
    }
    if (!started_) {
        started_ = true;
        if (getter_) start_ = getter_();
    }
    elapsed_ += dt;
    bool done = false;
    float progress;
    // Uses up whole passes, so a long frame can cover several. With a yoyo of duration 1 and 1.25
    // elapsed, the first turn counts one pass and leaves 0.25; the second finds an odd count, runs
    // backward and gives progress 0.75.
    for (;;) {
        if (duration_ <= 0 || elapsed_ >= duration_) {
            loopsDone_++;
            bool forward = loopType_ != LoopType::Yoyo || loopsDone_ % 2 == 1;
            if (loops_ > 0 && loopsDone_ >= loops_) {
                progress = forward ? 1.0f : 0.0f;
                done = true;
                break;
            }
            elapsed_ = duration_ > 0 ? elapsed_ - duration_ : 0;
            // With no duration no time is ever used up, so one pass is counted per call;
            // continuing instead would spin forever on an endless tween.
            if (duration_ <= 0) {
                progress = forward ? 1.0f : 0.0f;
                break;
            }
            continue;
        }
        float t = elapsed_ / duration_;
        bool backward = loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1;
        progress = backward ? 1 - t : t;
        break;
    }
    Apply(progress);
    if (onUpdate_) onUpdate_();
    if (done) {
        active_ = false;
        if (onComplete_) onComplete_();
    }
    return active_;
}

TweenRef To(std::function<float()> getter, std::function<void(float)> setter, float end,
            float duration) {
    return Add(std::make_shared<Tween>(std::move(getter), std::move(setter), end, duration));
}

TweenRef FillTo(engine::Image* image, float end, float duration) {
    engine::Ref<engine::Image> ref(image);
    auto t = To([ref] { return ref ? ref->fillAmount : 0.0f; },
                [ref](float v) {
                    if (ref) ref->SetFillAmount(v);
                },
                end, duration);
    if (image) t->SetTarget(image->node());
    return t;
}

namespace {
// Tweens a plain float from 0 to 1 and uses it to blend between two vectors. The getter stores the
// starting vector when the tween starts, in shared storage because the getter and setter are
// separate closures.
TweenRef VectorTween(engine::Transform& tr, engine::Vector3 end, float duration,
                     std::function<engine::Vector3(engine::Transform&)> get,
                     std::function<void(engine::Transform&, engine::Vector3)> set) {
    engine::Ref<engine::Node> obj(tr.node());
    auto from = std::make_shared<engine::Vector3>();
    auto t = To(
        [obj, from, get] {
            if (obj) *from = get(obj->transform());
            return 0.0f;
        },
        [obj, from, end, set](float p) {
            if (obj) set(obj->transform(), engine::Vector3::Lerp(*from, end, p));
        },
        1.0f, duration);
    t->SetTarget(tr.node());
    return t;
}
}  // namespace

TweenRef MoveTo(engine::Transform& t, engine::Vector3 end, float duration) {
    return VectorTween(
        t, end, duration, [](engine::Transform& x) { return x.position(); },
        [](engine::Transform& x, engine::Vector3 v) { x.SetPosition(v); });
}

TweenRef LocalMoveTo(engine::Transform& t, engine::Vector3 end, float duration) {
    return VectorTween(
        t, end, duration, [](engine::Transform& x) { return x.localPosition(); },
        [](engine::Transform& x, engine::Vector3 v) { x.SetLocalPosition(v); });
}

TweenRef ScaleTo(engine::Transform& t, engine::Vector3 end, float duration) {
    return VectorTween(
        t, end, duration, [](engine::Transform& x) { return x.localScale(); },
        [](engine::Transform& x, engine::Vector3 v) { x.SetLocalScale(v); });
}

TweenRef ScaleTo(engine::Transform& t, float end, float duration) {
    return ScaleTo(t, engine::Vector3{end, end, end}, duration);
}

int Kill(const engine::Node* target, bool complete) {
    int n = 0;
    // Completing a tween runs callbacks that may add tweens to the list, so the loop walks a copy.
    auto copy = Tweens().tweens;
    for (auto& t : copy)
        if (t->IsActive() && t->IsTargeting(target)) {
            t->Kill(complete);
            n++;
        }
    return n;
}

bool IsTweening(const engine::Node* target) {
    for (auto& t : Tweens().tweens)
        if (t->IsActive() && t->IsTargeting(target)) return true;
    return false;
}

// Ended tweens can linger in the list until the next Tick, so its size alone would count too many.
int ActiveCount() {
    return static_cast<int>(std::count_if(Tweens().tweens.begin(), Tweens().tweens.end(),
                                          [](auto& t) { return t->IsActive(); }));
}

void KillAll() {
    // Without completion neither setters nor callbacks run, so the live list can be walked
    // directly.
    for (auto& t : Tweens().tweens) t->Kill();
    Tweens().tweens.clear();
}

}  // namespace tween
