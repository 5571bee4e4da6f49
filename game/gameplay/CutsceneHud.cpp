#include "game/gameplay/CutsceneHud.h"

#include "game/gameplay/CutsceneView.h"

namespace trundlo {

using namespace engine;

void CutsceneHud::Start() {
    // Before the first frame is drawn: a level opens on its intro.
    Show(!CutsceneView::Filming());
}

void CutsceneHud::Update() {
    bool shown = !CutsceneView::Filming();
    if (shown != shown_) Show(shown);
}

void CutsceneHud::Show(bool shown) {
    shown_ = shown;
    // Faded rather than deactivated, so what the game shows and hides on the HUD stays its own.
    for (const Ref<Node>& part : hud) {
        if (!part) continue;
        auto* group = part->Get<ControlGroup>();
        if (!group) group = part->Add<ControlGroup>();
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = shown;
        group->blocksPointer = shown;
    }
}

}  // namespace trundlo
