#pragma once
// Value, fill, move and scale tweens. A tween starts on the frame after it is made (or after
// its delay), reads its start value then, and runs in game time unless OnRealClock() asks
// for real time. A tween whose target object is destroyed is killed quietly.
//
//   auto t = tween::FillTo(bar, 1, 3);
//   t->SetEase(tween::Ease::Linear).OnComplete([] { ... });
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace engine {
class Image;
class Transform;
class Node;
}  // namespace engine

namespace tween {

enum class LoopType { Restart, Yoyo };

class Tween {
  public:
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetDelay(float seconds);
    // -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on the real clock (unscaled, and on while the game is paused) instead of game time.
    Tween& OnRealClock();
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    // Ties the tween to an object: Kill(target) finds it, and it dies with the object.
    Tween& SetTarget(const engine::Node* target);

    // Stops the tween; with complete, it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && started_; }
    float Elapsed() const { return elapsed_; }
    bool IsTargeting(const engine::Node* target) const {
        return hasTarget_ && target_.get() == target;
    }
    float duration() const { return duration_; }
    Ease ease() const { return ease_; }

    // Made by the factories below.
    Tween(std::function<float()> getter, std::function<void(float)> setter, float end,
          float duration);
    // Advances by dt; false once the tween has ended.
    bool Advance(float gameDt, float realDt);

  private:
    void Apply(float progress);

    std::function<float()> getter_;
    std::function<void(float)> setter_;
    float start_ = 0, end_ = 0;
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    float delayElapsed_ = 0;
    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
    int loops_ = 1;
    int loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool realTime_ = false;
    bool active_ = true;
    bool started_ = false;
    bool hasTarget_ = false;
    engine::Ref<engine::Node> target_;
    std::function<void()> onUpdate_, onComplete_;
};

using TweenRef = std::shared_ptr<Tween>;

// A tween of any float from its current value (read when it starts) to `end`.
TweenRef To(std::function<float()> getter, std::function<void(float)> setter, float end,
            float duration);
TweenRef FillTo(engine::Image* image, float end, float duration);
TweenRef MoveTo(engine::Transform& t, engine::Vector3 end, float duration);
TweenRef LocalMoveTo(engine::Transform& t, engine::Vector3 end, float duration);
TweenRef ScaleTo(engine::Transform& t, engine::Vector3 end, float duration);
TweenRef ScaleTo(engine::Transform& t, float end, float duration);

// Kills every tween tied to the object; returns how many.
int Kill(const engine::Node* target, bool complete = false);
bool IsTweening(const engine::Node* target);
int ActiveCount();
void KillAll();

}  // namespace tween
