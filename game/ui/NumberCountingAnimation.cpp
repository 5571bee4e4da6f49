/*
 * Each activation reads the balance again and hands it to StartCoinCount as the end value,
 * overwriting any targetValue set before.
 */
#include "game/ui/NumberCountingAnimation.h"

#include "game/core/DataManager.h"
#include "game/ui/CoinCountUp.h"

namespace trundlo {

void NumberCountingAnimation::OnActivated() {
    StartCount();
}

void NumberCountingAnimation::StartCount() {
    targetValue = static_cast<float>(_Scripts::DataManager::Instance().Coins());
    StartCoinCount(countTween, numberText, startValue, targetValue, duration);
}

}  // namespace trundlo
