#include "content/scenes/SceneParts.h"

namespace content {

void BuildServiceObjects() {}

}  // namespace content
