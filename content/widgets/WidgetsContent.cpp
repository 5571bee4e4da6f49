#include "content/scenes/SceneParts.h"

namespace content {

void BuildMenuWidgets(engine::GameObject*) {}
void BuildGameplayWidgets(engine::GameObject*) {}

}  // namespace content
