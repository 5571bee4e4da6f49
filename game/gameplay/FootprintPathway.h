#pragma once
// A trail of footprint shapes that lights up one print after the other, over and over.
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

class FootprintPathway : public engine::Component {
  public:
    engine::Color defaultColor{1, 1, 1, 1};
    engine::Color highlightColor{0, 1, 0, 1};
    float animationSpeed = 0.2f;
    std::vector<engine::Ref<engine::MeshShape>> footprintRenderers;
    engine::SequenceId animationCoroutine;

    void Init() override;
    void OnActivated() override;
    void OnDeactivated() override;
    engine::Task LightUp();
    std::string TypeName() const override { return "FootprintPathway"; }
};

}  // namespace trundlo
