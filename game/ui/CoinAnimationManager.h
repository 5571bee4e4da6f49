#pragma once
// Shows a coin gain: coins burst out around the gain, fly to the balance display with a clink,
// and the balance label counts up. It never changes the balance itself.
#include <cstdint>
#include <deque>
#include <random>

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace trundlo {

class CoinAnimationManager : public engine::Component {
  public:
    static engine::Ref<CoinAnimationManager> Instance;

    engine::PrefabRef coinPrefab;
    engine::Ref<engine::GameObject> coinParant;
    engine::Ref<engine::GameObject> coinStart;
    engine::Ref<engine::GameObject> coinEnd;
    float moveDuration = 0.6f;
    tween::Ease moveEase = tween::Ease::InBack;
    float coinAmount = 5;
    float totalCoinDelaySpeed = 1;
    engine::AudioClipRef coinSound;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Text> coinText;
    int32_t poolSize = 5;
    std::deque<engine::Ref<engine::GameObject>> coinPool;
    int32_t currentCoinCount = 0;
    float startValue = 0;
    float targetValue = 20;
    float duration = 2;
    tween::TweenRef countTween;

    void Awake() override;
    void Start() override;

    void Coinanimation(engine::GameObject* startcoin, int32_t oldCoins, int32_t newCoins);
    void PlayCoinAnimation();
    void ShowCoin(float delay);
    engine::GameObject* GetPooledCoin();
    void ReturnCoinToPool(engine::GameObject* coin);
    void StartCount();

  private:
    engine::GameObject* NewCoin();
    // Seeded once, so a run's spread is the same every time.
    std::mt19937 spread_{20260101u};
};

}  // namespace trundlo
