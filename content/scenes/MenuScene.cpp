#include <string>

#include "content/kit/UiKit.h"
#include "content/menu/MenuSceneParts.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"

namespace content {

using namespace engine;

void BuildMenuScene() {
    const MenuData data = LoadMenuData(std::string(ContentDir()) + "/data/menu");

    // The controllers sit on objects of their own: the intro hides the canvas, and a hidden
    // object would end their timed sequences.
    GameObject* manager = GameObject::Create("MenuManager");
    auto* menu = manager->AddComponent<trundlo::MainMenuManager>();
    auto* click = manager->AddComponent<AudioSource>();
    menu->AudioSource = click;
    menu->audioClips.push_back(std::make_shared<AudioClip>(AudioClip{"click", 0.1f}));
    GameObject* dailyHost = GameObject::Create("DailyRewardManager");
    auto* daily = dailyHost->AddComponent<trundlo::DailyRewardManager>();

    GameObject* canvas = MakeCanvas("MenuCanvas");
    menu->canvas = canvas;
    menu->mainmenucanvas = canvas->GetComponent<Canvas>();

    MenuBuild build{menu, daily, canvas, data};
    BuildMenuWorld(build);
    BuildMainPanels(build);
    BuildGaragePanels(build);
    BuildPlayPanels(build);
    BuildProfilePanels(build);
    BuildDailyRewardPanel(build);
    BuildMenuWidgets(canvas);
}

}  // namespace content
