#include "content/scenes/SceneParts.h"

namespace content {

void BuildAdObjects() {}

}  // namespace content
