#pragma once
// The main menu scene, built in parts as a designer lays it out: each part makes its objects,
// fills the controllers' fields, and binds its buttons to their handlers.
#include <functional>
#include <string>

#include "content/kit/UiKit.h"
#include "content/menu/MenuData.h"
#include "game/menu/DailyRewardManager.h"
#include "game/menu/MainMenuManager.h"

namespace content {

struct MenuBuild {
    trundlo::MainMenuManager* menu;
    trundlo::DailyRewardManager* daily;
    engine::Node* canvas;  // the menu's interface
    const MenuData& data;

    // A button whose press calls `handler` on the menu, if the menu still exists.
    engine::Button* MenuButton(engine::Node* parent, const std::string& name, Box box,
                               const std::string& label,
                               std::function<void(trundlo::MainMenuManager&)> handler,
                               const std::string& sprite = kButtonSprite) const;
    // The same, for the daily-reward controller.
    void BindDaily(engine::Button* button,
                   std::function<void(trundlo::DailyRewardManager&)> handler) const;
};

// An inactive panel filling the canvas.
engine::Node* MakeHiddenPanel(engine::Node* parent, const std::string& name, engine::Color color);
// A soft darkening along the top or the bottom edge of `panel`, `height` canvas units deep and
// `darkness` at the edge, fading to nothing: the words there read over the 3D view. Made
// before the panel's other children, so it lies under them.
enum class Edge { Top, Bottom };
void MakeScrim(engine::Node* panel, Edge edge, float height, float darkness = 0.55f);
// An inactive panel that veils the screen, its content on a card at `card` with its title.
engine::Node* MakeCardPanel(engine::Node* parent, const std::string& name, Box card,
                            const std::string& title);
// A panel's back button, at the left end of the title band of its card at `card`.
engine::Button* MakeBackButton(const MenuBuild& b, engine::Node* panel, Box card,
                               std::function<void(trundlo::MainMenuManager&)> handler);
// A picture choice: a tile showing the picture `sprite` with `name` under it.
engine::Button* MakePictureTile(const MenuBuild& b, engine::Node* panel, const std::string& button,
                                Box box, const std::string& sprite, const std::string& name,
                                std::function<void(trundlo::MainMenuManager&)> handler);
// A selection mark laid over a button, hidden at first.
engine::Node* MakeHighlight(engine::Node* button, const std::string& name = "Highlight");
// A tick on `button` while it is drawn enlarged (the chosen one of a pair).
void MarkWhenEnlarged(engine::Node* button);

// 3D content: environment, garage models, drivers, characters, cameras, the intro timeline.
void BuildMenuWorld(const MenuBuild& b);
// Main panel, settings panel and exit confirmation.
void BuildMainPanels(const MenuBuild& b);
// Garage, driver and character screens.
void BuildGaragePanels(const MenuBuild& b);
// Mode, weather and level panels and the loading overlay.
void BuildPlayPanels(const MenuBuild& b);
// The profile flow and the intro's skip button.
void BuildProfilePanels(const MenuBuild& b);
// The daily-reward panel and the coin animation.
void BuildDailyRewardPanel(const MenuBuild& b);

}  // namespace content
