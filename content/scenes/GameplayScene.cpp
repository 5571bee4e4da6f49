#include "content/kit/UiKit.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"

namespace content {

using namespace engine;

void BuildGameplayScene() {
    GameObject* canvas = MakeCanvas("GameplayCanvas");
    GameObject* panel = MakePanel(canvas, "HudPanel");
    MakeText(panel, "LevelText", {0, -480, 800, 80}, "Level", 48, Color::White());
    BuildGameplayWidgets(canvas);
}

}  // namespace content
