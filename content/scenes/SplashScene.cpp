#include "content/kit/UiKit.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "game/ads/RemoteHandlingAds.h"
#include "game/core/SplashLoading.h"
#include "platform/engine/World.h"

namespace content {

using namespace engine;

void BuildSplashScene() {
    Node* canvas = MakeCanvas("SplashCanvas");
    Node* panel = MakePanel(canvas, "SplashPanel", "splash_background", {0.1f, 0.12f, 0.18f, 1});
    MakeText(panel, "Title", {0, -120, 1200, 200}, "TRUNDLO", 140, {0.95f, 0.75f, 0.2f, 1});
    MakeText(panel, "Loading", {0, 260, 600, 60}, "Loading...", 40, Color::White());
    Image* bar = MakeFillBar(panel, "LoadingBar", {0, 340, 900, 40});

    auto* splash = canvas->Add<trundlo::SplashLoading>();
    splash->splash_Panel = panel;
    splash->fillAmount = bar;
    // Longer than the start-up sequence and the app-open advert's own one-second wait after it
    // (5 s + 1 s), with a margin for frames of a real clock that don't land on whole seconds,
    // so the advert at start is shown while this scene is up.
    splash->loadingTime = 6.4f;
    splash->Is_splashScene = true;

    BuildServiceObjects();
    BuildAdObjects();
    World& world = World::Get();
    splash->remoteConfigure = world.FindByPath("RemoteConfigure");
    if (Node* gate = world.FindByPath("RemoteHandlingAds"))
        splash->remoteHandlingAds = gate->Get<trundlo::RemoteHandlingAds>();
}

}  // namespace content
