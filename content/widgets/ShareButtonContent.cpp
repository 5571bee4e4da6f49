#include "content/kit/UiKit.h"
#include "content/widgets/WidgetParts.h"
#include "game/ui/ShareButton.h"

namespace content {

using namespace engine;

Node* BuildShareButton(Node* canvas) {
    // On the main panel's right edge, clear of its own buttons; it shows with that panel.
    Node* mainPanel = canvas->Find("MainPanel");
    Node* parent = mainPanel ? mainPanel : canvas;
    Button* button = MakeButton(parent, "ShareButton", {-160, 0, 220, 100, {1, 0.5f}}, "Share");
    auto* share = button->node()->Add<trundlo::ShareButton>();
    share->shareButton = button;
    return button->node();
}

}  // namespace content
