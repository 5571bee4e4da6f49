#pragma once
// One button of the mode-1 level grid.
#include <string>

#include "platform/engine/Engine.h"

namespace trundlo {

struct Level {
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Node> highlight;
    engine::Ref<engine::Image> icon;
    std::string LockSprite, CompleteSprite, PlaySprite;
};

}  // namespace trundlo
