#pragma once
// A balance label that counts up to the current balance each time it is shown.
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace trundlo {

class NumberCountingAnimation : public engine::Component {
  public:
    engine::Ref<engine::Text> numberText;
    float startValue = 0;
    float targetValue = 100;
    float duration = 2;
    tween::TweenRef countTween;

    void OnActivated() override;
    void StartCount();
};

}  // namespace trundlo
