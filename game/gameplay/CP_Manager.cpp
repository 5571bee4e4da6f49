#include "game/gameplay/CP_Manager.h"

#include "game/core/SceneRefs.h"

namespace trundlo {

namespace {

bool InRange(int i, std::size_t n) {
    return i >= 0 && static_cast<std::size_t>(i) < n;
}

}  // namespace

void CP_Manager::Start() {
    HideEach(checkPoints);
    if (InRange(index, checkPoints.size())) Show(checkPoints[static_cast<std::size_t>(index)]);
}

void CP_Manager::NextCCheckPoint() {
    // Past the end of the chain there is nothing left to advance.
    if (!InRange(index, checkPoints.size())) return;
    Hide(checkPoints[static_cast<std::size_t>(index)]);
    index++;
    if (InRange(index, checkPoints.size())) Show(checkPoints[static_cast<std::size_t>(index)]);
}

}  // namespace trundlo
