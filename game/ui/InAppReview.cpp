#include "game/ui/InAppReview.h"

namespace trundlo {

engine::Ref<InAppReview> InAppReview::Instance;

void InAppReview::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

}  // namespace trundlo
