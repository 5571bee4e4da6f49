#include "app/frontend/BackKey.h"

#include <array>

#include "app/frontend/UiHitTest.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Widgets.h"

namespace frontend {

using namespace engine;

namespace {

// The buttons that step back: a panel's back and close, the exit question's "no", the pause
// panel's resume, and below every panel the main menu's exit and the level's pause.
constexpr std::array<std::string_view, 6> kBackButtons{"BackBtn",      "CloseBtn",    "NoBtn",
                                                       "ResumeButton", "PauseButton", "ExitBtn"};

bool StepsBack(const Node& o) {
    for (std::string_view name : kBackButtons)
        if (o.name == name) return true;
    return false;
}

}  // namespace

Node* BackTarget(const UiLayout& layout) {
    if (ads::AdDisplay::Shown()) return nullptr;
    // The topmost one a press at its centre reaches: a panel over it covers it.
    for (auto it = layout.nodes.rbegin(); it != layout.nodes.rend(); ++it) {
        const UiNode& n = *it;
        auto* b = n.object->Get<Button>();
        if (!b || !b->interactable || !n.interactable || n.alpha <= 0.01f || !StepsBack(*n.object))
            continue;
        if (HitTest(layout, n.screen.center()).clickTarget == n.object) return n.object;
    }
    return nullptr;
}

bool PressBack(const UiLayout& layout) {
    Node* target = BackTarget(layout);
    if (!target) return false;
    World::Guarded("back key", [&] { target->Get<Button>()->Click(); });
    return true;
}

}  // namespace frontend
