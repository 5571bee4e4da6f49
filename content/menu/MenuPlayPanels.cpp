// Mode, weather and level choice, and the loading overlay before the gameplay scene.
#include "content/menu/MenuSceneParts.h"
#include "content/pictures/Pictures.h"
#include "game/core/Splash.h"

namespace content {

using namespace engine;
using trundlo::MainMenuManager;

namespace {
constexpr Color kLabelColor = Color::White();

// Hides the button and hands the same pointer back, so the call can wrap a MenuButton and still be
// followed by node() for the field that keeps it.
Button* HiddenButton(Button* button) {
    button->node()->Activate(false);
    return button;
}
}  // namespace

// Builds the mode, weather and level cards and the loading overlay, all of them inactive, and
// stores each in a field of the menu. Which one shows is decided by the menu's own handlers, which
// the buttons here only call.
void BuildPlayPanels(const MenuBuild& b) {
    MainMenuManager& m = *b.menu;

    // One Box serves both the card and its back button, so changing it moves the two together.
    const Box modeCard{0, 10, 1320, 880};
    Node* mode = MakeCardPanel(b.canvas, "ModePanel", modeCard, "CHOOSE A MODE");
    m.ModeSelectionPanel = mode;
    const char* modeNames[] = {"CAREER", "FREE ROAD"};
    // Modes count from 1, while weathers and levels count from 0: mode 1 takes modeNames[0] and
    // adds the first mark. The names array has two entries, so kModes must not exceed 2.
    for (int value = 1; value <= kModes; ++value) {
        Button* button =
            MakePictureTile(b, mode, "Mode" + std::to_string(value) + "Btn",
                            {value == 1 ? -300.0f : 300.0f, -10, 560, 440}, ModeSprite(value),
                            modeNames[value - 1], [value](MainMenuManager& mm) { mm.Mode(value); });
        m.highlightImg.emplace_back(MakeHighlight(button->node()));
    }
    m.modepalybtn = HiddenButton(b.MenuButton(mode, "NextBtn", {0, 330, 360, 110}, "NEXT",
                                              [](MainMenuManager& mm) { mm.Modeplaybtn(); }))
                        ->node();
    MakeBackButton(b, mode, modeCard, [](MainMenuManager& mm) { mm.ModeTOTruckSelect(); });

    const Box weatherCard{0, 10, 1560, 880};
    Node* weather = MakeCardPanel(b.canvas, "WeatherPanel", weatherCard, "CHOOSE THE WEATHER");
    m.weatherSelectionPanel = weather;
    const char* weatherNames[] = {"SUNNY", "AUTUMN", "RAIN"};  // by WeatherType value
    const char* weatherButtons[] = {"SunnyBtn", "AutumnBtn", "RainBtn"};
    // Both arrays above hold three entries, so kWeathers must not exceed 3. The tiles stand at x
    // -490, 0 and 490.
    for (int index = 0; index < kWeathers; ++index) {
        Button* button = MakePictureTile(b, weather, weatherButtons[index],
                                         {-490 + 490.0f * index, -10, 460, 380},
                                         WeatherSprite(index), weatherNames[index],
                                         [index](MainMenuManager& mm) { mm.WeatherIndex(index); });
        m.weatherhighlightImg.emplace_back(MakeHighlight(button->node()));
    }
    m.weatherPlaybtn = HiddenButton(b.MenuButton(weather, "NextBtn", {0, 330, 360, 110}, "NEXT",
                                                 [](MainMenuManager& mm) { mm.Modeselect(); }))
                           ->node();
    MakeBackButton(b, weather, weatherCard, [](MainMenuManager& mm) { mm.WeatherToMode(); });

    const Box levelCard{0, 20, 1560, 920};
    Node* levels = MakeCardPanel(b.canvas, "LevelPanel", levelCard, "CHOOSE A LEVEL");
    m.levelSelectionPanel = levels;
    const int columns = 6;
    for (int i = 0; i < b.data.levelCount; ++i) {
        // Centres six columns 240 apart, from -600 to 600. Level index 7 falls in column 1 of row
        // 1, at x -360, y 40. Two rows, 12 levels, stay clear of PLAY: a third at y 270 would
        // reach down to 370, past that button's top edge at 355.
        float x = (static_cast<float>(i % columns) - (columns - 1) / 2.0f) * 240;
        float y = -190 + 230.0f * static_cast<float>(i / columns);
        Button* button =
            b.MenuButton(levels, "Level" + std::to_string(i + 1), {x, y, 200, 200},
                         std::to_string(i + 1), [i](MainMenuManager& mm) { mm.Level(i); });
        // Entries are pushed in the order of i, the number the button passes to Level. The icon is
        // the button's own Image, not a child laid over it.
        trundlo::Level level;
        level.Button = button;
        level.icon = button->node()->Get<Image>();
        level.highlight = MakeHighlight(button->node());
        level.LockSprite = b.data.levelLockSprite;
        level.CompleteSprite = b.data.levelCompleteSprite;
        level.PlaySprite = b.data.levelPlaySprite;
        m.levels.push_back(level);
    }
    m.levelplaybtn = HiddenButton(b.MenuButton(levels, "PlayBtn", {0, 410, 360, 110}, "PLAY",
                                               [](MainMenuManager& mm) { mm.LevelPlaybtn(); }))
                         ->node();
    MakeBackButton(b, levels, levelCard, [](MainMenuManager& mm) { mm.LevelToWeather(); });

    // The overlay over which the gameplay scene loads; its bar fills in the 3 seconds of the wait.
    Node* loading = MakeHiddenPanel(b.canvas, "LoadingPanel", {0.1f, 0.12f, 0.18f, 1});
    MakeText(loading, "Loading", {0, 260, 600, 60}, "Loading...", 40, kLabelColor);
    // The component sits on the very panel it is given, and m.splashPanel holds that node too, so
    // both work on one object.
    auto* bar = loading->Add<trundlo::Splash>();
    bar->splash_Panel = loading;
    bar->fillAmount = MakeFillBar(loading, "LoadingBar", {0, 340, 900, 40});
    bar->loadingTime = 3;
    bar->Is_splashScene = false;
    m.splashPanel = loading;
}

}  // namespace content
