#include "content/kit/UiKit.h"
#include "content/scenes/SceneParts.h"
#include "content/widgets/WidgetParts.h"

namespace content {

namespace {

// Above every other canvas, the advertising ones included: nothing else works without a
// connection.
constexpr int kInternetCanvasOrder = 200;

// The connectivity watch on a canvas of its own: under the scene's canvas it would stop
// whenever the scene hides that canvas (the menu's intro does), and the panel with it.
void BuildConnectivityWatch() {
    BuildNoInternetPanel(MakeCanvas("InternetCanvas", kInternetCanvasOrder));
}

}  // namespace

// Built last in their canvas so they are drawn over the scene's own panels.
void BuildMenuWidgets(engine::Node* canvas) {
    BuildShareButton(canvas);
    BuildAlertDialog(canvas);
    BuildConnectivityWatch();
}

void BuildGameplayWidgets() {
    BuildConnectivityWatch();
}

}  // namespace content
