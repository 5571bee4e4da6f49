#pragma once
// Pieces of the scenes that belong to one part of the game each, so every scene file calls
// them instead of building them itself.
namespace engine {
class Node;
}

namespace content {

// Splash scene: the service objects kept across scene loads (remote configuration, gate,
// analytics, start-up).
void BuildServiceObjects();
// Splash scene: the advertising objects kept across scene loads (facade, AdMob manager,
// countdown panel, banner cover, the gate's notice).
void BuildAdObjects();
// Menu and gameplay scenes: the shared widgets (alert dialog and share button in the scene's
// canvas; the no-internet panel on a canvas of its own, over everything).
void BuildMenuWidgets(engine::Node* canvas);
void BuildGameplayWidgets();

}  // namespace content
