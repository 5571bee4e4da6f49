#pragma once
// Holds the review dialog's parts and sounds; the dialog itself is not shown by anything yet.
#include "game/ui/AudioManager.h"
#include "game/ui/ReviewDialogUI.h"
#include "platform/engine/Engine.h"

namespace trundlo {

class InAppReview : public engine::Component {
  public:
    static engine::Ref<InAppReview> Instance;

    ReviewDialogUI ui;
    AudioManager audioManager;

    void Init() override;
};

}  // namespace trundlo
