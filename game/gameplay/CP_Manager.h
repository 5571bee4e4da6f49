#pragma once
// A level's checkpoint chain: one checkpoint shown at a time, in route order.
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

class CP_Manager : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Node>> checkPoints;
    int index = 0;

    void Start() override;
    void NextCCheckPoint();
    std::string TypeName() const override { return "CP_Manager"; }
};

}  // namespace trundlo
