#pragma once
// The parts of the star-rating review dialog, as the scene holds them.
#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

struct ReviewDialogUI {
    engine::Ref<engine::Node> reviewDialog;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Button> laterButton;
    engine::Ref<engine::Text> Title;
    std::vector<engine::Ref<engine::Node>> stars;

    int32_t SelectedStars() const { return selectedStars_; }
    void SetSelectedStars(int32_t count) { selectedStars_ = count; }

  private:
    int32_t selectedStars_ = 0;
};

}  // namespace trundlo
