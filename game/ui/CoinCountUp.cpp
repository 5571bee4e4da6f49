/*
 * Formats coin amounts and runs the tween that counts a label through them. The running number is
 * a shared float held by the tween's callbacks, so it outlives the call that created it.
 */
#include "game/ui/CoinCountUp.h"

#include <cmath>
#include <memory>

namespace trundlo {

std::string CoinCountText(float value) {
    long rounded = std::lround(value);
    // The sign is taken off before padding and put back after: -4.6 gives "-05$".
    std::string digits = std::to_string(rounded < 0 ? -rounded : rounded);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return (rounded < 0 ? "-" : "") + digits + "$";
}

void StartCoinCount(tween::TweenRef& countTween, engine::Ref<engine::Text> label, float startValue,
                    float targetValue, float duration) {
    // Otherwise two tweens would write to the same label.
    if (countTween && countTween->IsActive()) countTween->Kill(false);
    auto current = std::make_shared<float>(startValue);
    auto write = [label](float v) {
        if (auto* text = label.get()) text->text = CoinCountText(v);
    };
    write(startValue);  // the label shows where the count starts at once, not a frame later
    countTween = tween::To([current] { return *current; }, [current](float v) { *current = v; },
                           targetValue, duration);
    countTween->SetEase(tween::Ease::Linear)
        .OnUpdate([write, current] { write(*current); })
        .OnComplete([write, targetValue] { write(targetValue); });
}

}  // namespace trundlo
