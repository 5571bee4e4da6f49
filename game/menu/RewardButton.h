/*
 * Groups the widgets, sprite names, coin amount and target node that belong to one daily reward;
 * it is plain data without methods, and the amount starts at 0.
 */
#pragma once
// One day of the daily-reward cycle.
#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"

namespace trundlo {

struct RewardButton {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> imagelock;
    engine::Ref<engine::Node> handicon;
    std::string lockedSprite, readySprite, claimedSprite;
    std::string lacksprite, clicksprite;
    int32_t coinAmount = 0;
    engine::Ref<engine::Node> cashtarget;
};

}  // namespace trundlo
