#include "content/ads/RewardButtons.h"

#include "game/ads/RecBanner.h"
#include "game/ads/RewardReadyCheck.h"
#include "platform/engine/Engine.h"

namespace content {

namespace {
// Short enough that a button unlocks about when the advert's reload after a watched one ends.
constexpr float kRewardRecheckSeconds = 0.5f;
// Lets the panel's own opening show before the banner comes over it.
constexpr float kRectangleBannerDelay = 0.5f;
}  // namespace

void LockUntilRewardReady(engine::Button* button) {
    if (!button) return;
    auto* check = button->node()->Add<trundlo::RewardReadyCheck>();
    check->RewardedBtn = button;
    check->RecheckTime = kRewardRecheckSeconds;
}

void CarryRectangleBanner(engine::Node* panel) {
    if (panel) panel->Add<trundlo::RecBanner>()->dely = kRectangleBannerDelay;
}

}  // namespace content
