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

    engine::TemplateRef coinPrefab;
    engine::Ref<engine::Node> coinParant;
    engine::Ref<engine::Node> coinStart;
    engine::Ref<engine::Node> coinEnd;
    float moveDuration = 0.6f;
    tween::Ease moveEase = tween::Ease::InBack;
    float coinAmount = 5;
    float totalCoinDelaySpeed = 1;
    engine::AudioClipRef coinSound;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Text> coinText;
    int32_t poolSize = 5;
    std::deque<engine::Ref<engine::Node>> coinPool;
    int32_t currentCoinCount = 0;
    float startValue = 0;
    float targetValue = 20;
    float duration = 2;
    tween::TweenRef countTween;

    void Init() override;
    void Start() override;

    void Coinanimation(engine::Node* startcoin, int32_t oldCoins, int32_t newCoins);
    void PlayCoinAnimation();
    void ShowCoin(float delay);
    engine::Node* GetPooledCoin();
    void ReturnCoinToPool(engine::Node* coin);
    void StartCount();

  private:
    engine::Node* NewCoin();
    // Seeded once, so a run's spread is the same every time.
    std::mt19937 spread_{20260101u};
};

}  // namespace trundlo
