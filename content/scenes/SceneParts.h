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
// Menu and gameplay scenes: the shared widgets (no-internet panel, alert dialog, share button).
void BuildMenuWidgets(engine::Node* canvas);
void BuildGameplayWidgets(engine::Node* canvas);

}  // namespace content
