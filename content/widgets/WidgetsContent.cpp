#include "content/scenes/SceneParts.h"
#include "content/widgets/WidgetParts.h"

namespace content {

// Built last in their canvas so they are drawn over the scene's own panels; the no-internet
// panel over everything, as nothing else works without a connection.
void BuildMenuWidgets(engine::Node* canvas) {
    BuildShareButton(canvas);
    BuildAlertDialog(canvas);
    BuildNoInternetPanel(canvas);
}

void BuildGameplayWidgets(engine::Node* canvas) {
    BuildNoInternetPanel(canvas);
}

}  // namespace content
