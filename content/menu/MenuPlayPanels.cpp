// Mode, weather and level choice, and the loading overlay before the gameplay scene.
#include "content/menu/MenuSceneParts.h"
#include "game/core/Splash.h"

namespace content {

using namespace engine;
using trundlo::MainMenuManager;

namespace {
// A panel the 3D view shows through, its title on a soft darkening along the top.
Node* MakeSeeThroughPanel(Node* canvas, const std::string& name) {
    Node* panel = MakeHiddenPanel(canvas, name, {0, 0, 0, 0});
    MakeScrim(panel, Edge::Top, 260);
    return panel;
}
constexpr Color kLabelColor = Color::White();

Button* HiddenButton(Button* button) {
    button->node()->Activate(false);
    return button;
}
}  // namespace

void BuildPlayPanels(const MenuBuild& b) {
    MainMenuManager& m = *b.menu;

    Node* mode = MakeSeeThroughPanel(b.canvas, "ModePanel");
    m.ModeSelectionPanel = mode;
    MakeText(mode, "Title", {0, -440, 900, 100}, "CHOOSE A MODE", 64, kLabelColor);
    const char* modeNames[] = {"CAREER", "FREE ROAD"};
    for (int value = 1; value <= 2; ++value) {
        Button* button =
            b.MenuButton(mode, "Mode" + std::to_string(value) + "Btn",
                         {value == 1 ? -300.0f : 300.0f, 0, 480, 300}, modeNames[value - 1],
                         [value](MainMenuManager& mm) { mm.Mode(value); });
        m.highlightImg.emplace_back(MakeHighlight(button->node()));
    }
    m.modepalybtn = HiddenButton(b.MenuButton(mode, "NextBtn", {0, 400, 360, 110}, "NEXT",
                                              [](MainMenuManager& mm) { mm.Modeplaybtn(); }))
                        ->node();
    b.MenuButton(mode, "BackBtn", {-780, -440, 200, 100}, "BACK",
                 [](MainMenuManager& mm) { mm.ModeTOTruckSelect(); });

    Node* weather = MakeSeeThroughPanel(b.canvas, "WeatherPanel");
    m.weatherSelectionPanel = weather;
    MakeText(weather, "Title", {0, -440, 900, 100}, "CHOOSE THE WEATHER", 64, kLabelColor);
    const char* weatherNames[] = {"SUNNY", "AUTUMN", "RAIN"};  // by WeatherType value
    const char* weatherButtons[] = {"SunnyBtn", "AutumnBtn", "RainBtn"};
    for (int index = 0; index < 3; ++index) {
        Button* button = b.MenuButton(weather, weatherButtons[index],
                                      {-500 + 500.0f * index, 0, 420, 300}, weatherNames[index],
                                      [index](MainMenuManager& mm) { mm.WeatherIndex(index); });
        m.weatherhighlightImg.emplace_back(MakeHighlight(button->node()));
    }
    m.weatherPlaybtn = HiddenButton(b.MenuButton(weather, "NextBtn", {0, 400, 360, 110}, "NEXT",
                                                 [](MainMenuManager& mm) { mm.Modeselect(); }))
                           ->node();
    b.MenuButton(weather, "BackBtn", {-780, -440, 200, 100}, "BACK",
                 [](MainMenuManager& mm) { mm.WeatherToMode(); });

    Node* levels = MakeSeeThroughPanel(b.canvas, "LevelPanel");
    m.levelSelectionPanel = levels;
    MakeText(levels, "Title", {0, -440, 900, 100}, "CHOOSE A LEVEL", 64, kLabelColor);
    const int columns = 6;
    for (int i = 0; i < b.data.levelCount; ++i) {
        float x = (static_cast<float>(i % columns) - (columns - 1) / 2.0f) * 240;
        float y = -200 + 240.0f * static_cast<float>(i / columns);
        Button* button =
            b.MenuButton(levels, "Level" + std::to_string(i + 1), {x, y, 200, 200},
                         std::to_string(i + 1), [i](MainMenuManager& mm) { mm.Level(i); });
        trundlo::Level level;
        level.Button = button;
        level.icon = button->node()->Get<Image>();
        level.highlight = MakeHighlight(button->node());
        level.LockSprite = b.data.levelLockSprite;
        level.CompleteSprite = b.data.levelCompleteSprite;
        level.PlaySprite = b.data.levelPlaySprite;
        m.levels.push_back(level);
    }
    m.levelplaybtn = HiddenButton(b.MenuButton(levels, "PlayBtn", {0, 440, 360, 110}, "PLAY",
                                               [](MainMenuManager& mm) { mm.LevelPlaybtn(); }))
                         ->node();
    b.MenuButton(levels, "BackBtn", {-780, -440, 200, 100}, "BACK",
                 [](MainMenuManager& mm) { mm.LevelToWeather(); });

    // The overlay over which the gameplay scene loads; its bar fills in the 3 seconds of the wait.
    Node* loading = MakeHiddenPanel(b.canvas, "LoadingPanel", {0.1f, 0.12f, 0.18f, 1});
    MakeText(loading, "Loading", {0, 260, 600, 60}, "Loading...", 40, kLabelColor);
    auto* bar = loading->Add<trundlo::Splash>();
    bar->splash_Panel = loading;
    bar->fillAmount = MakeFillBar(loading, "LoadingBar", {0, 340, 900, 40});
    bar->loadingTime = 3;
    bar->Is_splashScene = false;
    m.splashPanel = loading;
}

}  // namespace content
