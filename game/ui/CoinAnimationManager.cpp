/*
 * Plays a coin burst and the label's count-up side by side. Coinanimation stores the start node
 * and the two amounts, then PlayCoinAnimation launches the coins one after another and starts the
 * count. Each coin comes from the pool, or is newly copied when the pool is empty, and joins the
 * pool on arrival, so the pool can grow beyond poolSize.
 */
#include "game/ui/CoinAnimationManager.h"

#include "game/ui/CoinCountUp.h"

namespace trundlo {

using namespace engine;

Ref<CoinAnimationManager> CoinAnimationManager::Instance;

void CoinAnimationManager::Init() {
    if (Instance && Instance.get() != this) {
        Destroy(node());
        return;
    }
    Instance = this;
}

void CoinAnimationManager::Start() {
    for (int32_t i = 0; i < poolSize; ++i)
        if (Node* coin = NewCoin()) {
            coin->Activate(false);
            coinPool.emplace_back(coin);
        }
}

void CoinAnimationManager::Coinanimation(Node* startcoin, int32_t oldCoins, int32_t newCoins) {
    coinStart = startcoin;
    startValue = static_cast<float>(oldCoins);
    targetValue = static_cast<float>(newCoins);
    PlayCoinAnimation();
}

void CoinAnimationManager::PlayCoinAnimation() {
    // With the default 5 coins over 1 second the delays are 0, 0.2, 0.4, 0.6 and 0.8. The last
    // coin lands at 0.8 + 0.6 = 1.4 seconds, before the 2-second count ends.
    for (int k = 0; k < coinAmount; ++k)
        ShowCoin(totalCoinDelaySpeed / coinAmount * static_cast<float>(k));
    StartCount();
}

void CoinAnimationManager::ShowCoin(float delay) {
    Node* coin = GetPooledCoin();
    if (!coin) return;
    std::uniform_real_distribution<float> offset(-150.0f, 150.0f);
    // Drawn in two statements to fix which draw is x and which is y; the order of evaluation
    // inside one call's arguments would not be certain.
    float a = offset(spread_);
    float b = offset(spread_);
    // Widgets stand where the layout puts them, not at their nodes' positions.
    Vector3 origin = coinStart ? ScreenPlace(*coinStart) : Vector3::Zero();
    coin->transform().SetPosition(origin + Vector3{a, b, 0});
    coin->transform().SetLocalScale(Vector3::One());
    Vector3 end = coinEnd ? ScreenPlace(*coinEnd) : origin;
    Ref<Node> flying(coin);
    Ref<CoinAnimationManager> self(this);
    tween::MoveTo(coin->transform(), end, moveDuration)
        ->SetEase(moveEase)
        .SetDelay(delay)
        .OnComplete([self, flying] {
            // The tween can outlast the manager or the coin, so both are tested on arrival.
            if (!self) return;
            if (flying) self->ReturnCoinToPool(flying.get());
            if (self->audioSource && self->coinSound) self->audioSource->PlayOnce(self->coinSound);
        });
}

Node* CoinAnimationManager::GetPooledCoin() {
    while (!coinPool.empty()) {
        Ref<Node> coin = coinPool.front();
        coinPool.pop_front();
        if (!coin) continue;  // destroyed since it was pooled
        coin->Activate(true);
        return coin.get();
    }
    return NewCoin();
}

void CoinAnimationManager::ReturnCoinToPool(Node* coin) {
    coin->Activate(false);
    coinPool.emplace_back(coin);
}

void CoinAnimationManager::StartCount() {
    StartCoinCount(countTween, coinText, startValue, targetValue, duration);
}

Node* CoinAnimationManager::NewCoin() {
    if (!coinPrefab) return nullptr;
    return Copy(coinPrefab, coinParant.get());
}

}  // namespace trundlo
