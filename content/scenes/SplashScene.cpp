#include "content/kit/UiKit.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "game/core/Splash.h"

namespace content {

using namespace engine;

void BuildSplashScene() {
    GameObject* canvas = MakeCanvas("SplashCanvas");
    GameObject* panel =
        MakePanel(canvas, "SplashPanel", "splash_background", {0.1f, 0.12f, 0.18f, 1});
    MakeText(panel, "Title", {0, -120, 1200, 200}, "TRUNDLO", 140, {0.95f, 0.75f, 0.2f, 1});
    MakeText(panel, "Loading", {0, 260, 600, 60}, "Loading...", 40, Color::White());
    Image* bar = MakeFillBar(panel, "LoadingBar", {0, 340, 900, 40});

    auto* splash = canvas->AddComponent<trundlo::Splash>();
    splash->splash_Panel = panel;
    splash->fillAmount = bar;
    splash->loadingTime = 6;
    splash->Is_splashScene = true;

    BuildServiceObjects();
    BuildAdObjects();
}

}  // namespace content
