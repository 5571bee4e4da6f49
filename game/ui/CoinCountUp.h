#pragma once
// The count-up every coin label of the game uses: linear, in game time, written as "{0:00}$".
#include <string>

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace trundlo {

// The value rounded to the nearest whole number (halves away from zero), at least two digits,
// then "$": 4.6 -> "05$", 1234 -> "1234$".
std::string CoinCountText(float value);

// Kills `countTween` if it still runs (without completing it), then counts `label` from
// `startValue` to `targetValue` over `duration` seconds and keeps the new tween in `countTween`.
// The label shows the start value at once.
void StartCoinCount(tween::TweenRef& countTween, engine::Ref<engine::Text> label, float startValue,
                    float targetValue, float duration);

}  // namespace trundlo
