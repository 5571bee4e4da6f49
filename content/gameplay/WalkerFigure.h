#pragma once
// The walker wears the figure of the on-foot character the player chose, the same jointed
// figure that sits beside the driver once he is in: one figure for each character, the chosen
// one shown whenever the walker comes out.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace content {

class WalkerFigure : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Node>> figures;  // by character index

    void OnActivated() override;
    std::string TypeName() const override { return "WalkerFigure"; }
};

// Adds the figures and their chooser under `walker`, feet on its origin, facing +z.
void AddWalkerFigures(engine::Node* walker);

}  // namespace content
