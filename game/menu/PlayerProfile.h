#pragma once
// The avatar and flag choices of the profile flow.
#include <string>

#include "platform/engine/Engine.h"

namespace trundlo {

struct PlayerProfile {
    engine::Ref<engine::Button> playerBtn;
    engine::Ref<engine::Node> HighLight;
    std::string playerSprite;
};

struct FlagProfile {
    engine::Ref<engine::Button> flagButton;
    engine::Ref<engine::Node> HighLight;
    std::string flageSprite;
};

}  // namespace trundlo
