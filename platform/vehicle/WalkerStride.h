#pragma once
// A walker's stride as its limbs show it, written on their shapes each frame for a renderer:
// arms and legs swing opposite ways, a full swing every 1.4 m walked, easing in and out with
// the pace.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/MeshShape.h"
#include "platform/engine/Ref.h"

namespace vehicle {

class Walker;

class WalkerStride {
  public:
    void Write(const Walker& walker, float dt);

  private:
    engine::Vector3 last_;
    bool started_ = false;
    float phase_ = 0, pace_ = 0;
    std::vector<engine::Ref<engine::MeshShape>> limbs_;
};

}  // namespace vehicle
