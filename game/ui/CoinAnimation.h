#pragma once
// Where a coin burst starts and ends, and its parent; data only.
#include "platform/engine/Engine.h"

namespace trundlo {

class CoinAnimation : public engine::Component {
  public:
    engine::Ref<engine::Node> startcoin, endcoin, coinparant;
};

}  // namespace trundlo
