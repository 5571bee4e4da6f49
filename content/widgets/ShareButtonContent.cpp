#include "content/kit/UiKit.h"
#include "content/widgets/WidgetParts.h"
#include "game/ui/ShareButton.h"

namespace content {

using namespace engine;

GameObject* BuildShareButton(GameObject* canvas) {
    // Bottom-left corner, clear of the menu's own buttons.
    Button* button = MakeButton(canvas, "ShareButton", {150, -90, 220, 100, {0, 1}}, "Share");
    auto* share = button->gameObject()->AddComponent<trundlo::ShareButton>();
    share->shareButton = button;
    return button->gameObject();
}

}  // namespace content
