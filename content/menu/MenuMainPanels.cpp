// The main panel, the settings panel and the exit confirmation.
#include "content/ads/RewardButtons.h"
#include "content/menu/MenuSceneParts.h"
#include "content/pictures/Pictures.h"

namespace content {

using namespace engine;
using trundlo::MainMenuManager;

namespace {
constexpr Color kLabelColor = Color::White();
}  // namespace

void BuildMainPanels(const MenuBuild& b) {
    MainMenuManager& m = *b.menu;

    // The menu's 3D view shows through; only where the title, the player and the balance stand
    // is it darkened.
    Node* main = MakeHiddenPanel(b.canvas, "MainPanel", {0, 0, 0, 0});
    MakeScrim(main, Edge::Top, 380, 0.7f);
    MakeScrim(main, Edge::Bottom, 200, 0.35f);
    m.mainMenuPanel = main;
    MakeText(main, "Title", {0, -380, 1200, 160}, "TRUNDLO", 120, {0.95f, 0.75f, 0.2f, 1});
    MakeImage(main, "CoinIcon", {-330, 60, 60, 60, {1, 0}}, "coin");
    m.coinTxt = MakeText(main, "CoinsText", {-160, 60, 260, 80, {1, 0}}, "0", 60, kLabelColor);
    m.MMplayerimage = MakeImage(main, "PlayerImage", {90, 80, 120, 120, {0, 0}}, "avatar_0");
    m.MMnametext =
        MakeText(main, "NameText", {330, 55, 320, 60, {0, 0}}, "Player", 40, kLabelColor);
    // The profile's age, named, so a bare number is not taken for a score.
    Text* ageLabel =
        MakeText(main, "AgeLabel", {250, 110, 160, 50, {0, 0}}, "Age", 32, kLabelColor);
    ageLabel->alignment = TextAlign::Right;
    m.MMagetext = MakeText(main, "AgeText", {410, 110, 160, 50, {0, 0}}, "", 32, kLabelColor);
    m.MMagetext->alignment = TextAlign::Left;
    // The choices stand in a column to the left, so the truck on show is seen whole.
    b.MenuButton(main, "PlayBtn", {-560, -40, 420, 130}, "PLAY",
                 [](MainMenuManager& mm) { mm.PlayBtn(); });
    b.MenuButton(main, "GarageBtn", {-560, 110, 420, 110}, "GARAGE",
                 [](MainMenuManager& mm) { mm.GrageBtn(); });
    b.MenuButton(main, "SettingBtn", {-760, -60, 280, 100, {0.5f, 1}}, "SETTINGS",
                 [](MainMenuManager& mm) { mm.SettingPanel(); });
    b.MenuButton(main, "ExitBtn", {-470, -60, 240, 100, {0.5f, 1}}, "EXIT",
                 [](MainMenuManager& mm) { mm.ExitBtn(); });
    std::string url = b.data.linkUrl;
    b.MenuButton(main, "LinkBtn", {470, -60, 280, 100, {0.5f, 1}}, "MORE GAMES",
                 [url](MainMenuManager& mm) { mm.LinkBtn(url); });
    // The coins of the rewarded advert fly from this button.
    Button* getCoin = MakeButton(main, "GetCoinBtn", {760, -60, 240, 100, {0.5f, 1}}, "+300");
    LockUntilRewardReady(getCoin);
    Ref<MainMenuManager> menu(&m);
    Ref<Node> coinsFrom(getCoin->node());
    getCoin->clicked.Subscribe([menu, coinsFrom] {
        if (menu) menu->GetCoin(coinsFrom.get());
    });

    Node* settings = MakeCardPanel(b.canvas, "SettingPanel", {0, 0, 1520, 900}, "SETTINGS");
    m.settingpanel = settings;
    MakeText(settings, "GraphicsLabel", {-560, -150, 320, 80}, "Graphics", 48, kLabelColor);
    for (std::size_t i = 0; i < b.data.graphics.size(); ++i) {
        int index = static_cast<int>(i);
        Button* button = b.MenuButton(settings, "Graphics" + std::to_string(i),
                                      {-250 + 260.0f * index, -150, 240, 100}, b.data.graphics[i],
                                      [index](MainMenuManager& mm) { mm.Graphbtn(index); });
        m.graphhighlight.emplace_back(MakeHighlight(button->node()));
    }
    MakeText(settings, "ControlsLabel", {-560, 50, 320, 80}, "Steering", 48, kLabelColor);
    for (std::size_t i = 0; i < b.data.controls.size(); ++i) {
        int mode = b.data.controls[i].mode;
        Button* button = b.MenuButton(settings, "Control" + std::to_string(i),
                                      {-250 + 260.0f * static_cast<float>(i), 50, 240, 100},
                                      b.data.controls[i].label,
                                      [mode](MainMenuManager& mm) { mm.Controlbnt(mode); });
        // Controlbnt marks the row by the kit's mode number, so the marks are placed by it.
        if (mode >= 0) {
            if (static_cast<std::size_t>(mode) >= m.controlhighlight.size())
                m.controlhighlight.resize(static_cast<std::size_t>(mode) + 1);
            m.controlhighlight[static_cast<std::size_t>(mode)] = MakeHighlight(button->node());
        }
    }
    b.MenuButton(settings, "BackBtn", {0, 320, 360, 110}, "SAVE",
                 [](MainMenuManager& mm) { mm.settingToMainMenuBtn(); });

    // The rectangle banner takes the middle of the screen: the card runs across under it, the
    // question at its left end, the answers at its right one, clear of it on a narrow phone too.
    Node* exit = MakeHiddenPanel(b.canvas, "ExitPanel", kVeilColor);
    MakeVeil(exit, {0, 0, 0, 0.75f});
    CarryRectangleBanner(exit);
    m.exitPanel = exit;
    UiRect* across = MakeCard(exit, {0, 0, 1800, 620}).card->node()->Get<UiRect>();
    across->anchorMin = {0, 0.5f};
    across->anchorMax = {1, 0.5f};
    across->size = {-80, 620};
    Text* question = MakeText(exit, "Question", {280, 0, 440, 400, {0, 0.5f}},
                              "Leave the road for today?", 60, kLabelColor);
    question->wordWrap = true;
    auto answer = [menu](void (MainMenuManager::*handler)()) {
        return [menu, handler] {
            if (MainMenuManager* mm = menu.get()) (mm->*handler)();
        };
    };
    MakeCaptionedKey(exit, "YesBtn", {-410, -40, 190, 190, {1, 0.5f}}, PanelKeySprite(HudIcon::Yes),
                     "YES", answer(&MainMenuManager::YesBtn));
    MakeCaptionedKey(exit, "NoBtn", {-180, -40, 190, 190, {1, 0.5f}}, PanelKeySprite(HudIcon::No),
                     "NO", answer(&MainMenuManager::NoBtn));
}

}  // namespace content
