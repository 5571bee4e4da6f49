/*
 * Keeps the first instance and destroys the node of a later one.
 */
#include "game/ui/InAppReview.h"

namespace trundlo {

engine::Ref<InAppReview> InAppReview::Instance;

void InAppReview::Init() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(node());
        return;
    }
    Instance = this;
}

}  // namespace trundlo
