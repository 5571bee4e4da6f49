#include <string>

#include "content/ads/AdTestPanel.h"
#include "content/kit/UiKit.h"
#include "content/menu/MenuSceneParts.h"
#include "content/pictures/Pictures.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"

namespace content {

using namespace engine;

void BuildMenuScene() {
    const MenuData data = LoadMenuData(std::string(ContentDir()) + "/data/menu");
    FillPictureBook(data);

    // The controllers sit on objects of their own: the intro hides the canvas, and a hidden
    // object would end their timed sequences.
    Node* manager = Node::Create("MenuManager");
    auto* menu = manager->Add<trundlo::MainMenuManager>();
    auto* click = manager->Add<AudioSource>();
    menu->AudioSource = click;
    menu->audioClips.push_back(
        std::make_shared<AudioClip>(AudioClip{"click", 0.1f, SoundKind::Click}));
    Node* dailyHost = Node::Create("DailyRewardManager");
    auto* daily = dailyHost->Add<trundlo::DailyRewardManager>();

    Node* canvas = MakeCanvas("MenuCanvas");
    menu->canvas = canvas;
    menu->mainmenucanvas = canvas->Get<Canvas>();

    MenuBuild build{menu, daily, canvas, data};
    BuildMenuWorld(build);
    BuildMainPanels(build);
    BuildGaragePanels(build);
    BuildPlayPanels(build);
    BuildProfilePanels(build);
    BuildDailyRewardPanel(build);
    BuildMenuWidgets(canvas);
    // Operators open it to drive each advert by hand; on its own canvas, so the intro, which
    // hides the menu's canvas, does not hide it.
    Node* adTests = BuildAdTestPanel(MakeCanvas("AdTestCanvas", kAdTestCanvasOrder));
    if (TakeAdTestPanelAtLaunch()) adTests->Activate(true);
}

}  // namespace content
