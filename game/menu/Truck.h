#pragma once
// One garage entry, as the designer fills it in.
#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"

namespace trundlo {

struct Truck {
    engine::Ref<engine::Node> playerPlane;  // the model, shown only while on show
    int32_t planePrice = 0;
    std::string sp_sprite;
};

}  // namespace trundlo
