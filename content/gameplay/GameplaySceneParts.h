#pragma once
// The pieces of the gameplay scene, each filling in its part of the controller's references.
namespace engine {
class Node;
}
namespace trundlo {
class GameManagar;
}

namespace content {

// The on-foot character, the chase camera, the traffic, the sounds and the weather presets.
void BuildGameplayWorld(trundlo::GameManagar& gm);
// The canvas: HUD, driving controls, skip buttons, win, pause and black panels.
engine::Node* BuildGameplayCanvas(trundlo::GameManagar& gm);
// The dashboard and the off-road hint, shown with the driving controls.
void BuildDashboard(engine::Node* controls);

}  // namespace content
