// The garage and the driver and character screens.
#include "content/ads/RewardButtons.h"
#include "content/menu/MenuSceneParts.h"

namespace content {

using namespace engine;
using trundlo::MainMenuManager;

namespace {
constexpr Color kLabelColor = Color::White();

// The nodes whose visibility changes with the shown item. They are handed back rather than stored
// because the driver and character screens keep them in different fields of the menu.
struct ItemScreen {
    Ref<Node> selectBtn, rewardBtn, lock;
};

// Previous and next, the select and advert buttons and the lock mark, as the driver and
// character screens share them. The editor starts both on item 0: selectable, no lock.
ItemScreen BuildItemScreen(const MenuBuild& b, Node* panel, const std::string& title,
                           std::function<void(MainMenuManager&)> pre,
                           std::function<void(MainMenuManager&)> next,
                           std::function<void(MainMenuManager&)> reward,
                           std::function<void(MainMenuManager&)> select,
                           std::function<void(MainMenuManager&)> back) {
    MakeText(panel, "Title", {0, -440, 900, 100}, title, 64, kLabelColor);
    b.MenuButton(panel, "PreBtn", {-700, 0, 140, 140}, "<", std::move(pre));
    b.MenuButton(panel, "NextBtn", {700, 0, 140, 140}, ">", std::move(next));
    ItemScreen s;
    // Beside the figure shown in the middle, at its head's height, never over its face.
    Image* lock = MakeImage(panel, "LockImage", {300, -100, 120, 120}, "lock");
    lock->node()->Activate(false);
    s.lock = lock->node();
    Button* rewardBtn =
        b.MenuButton(panel, "RewardBtn", {0, 380, 420, 110}, "WATCH TO UNLOCK", std::move(reward));
    rewardBtn->node()->Activate(false);
    LockUntilRewardReady(rewardBtn);
    s.rewardBtn = rewardBtn->node();
    s.selectBtn =
        b.MenuButton(panel, "SelectBtn", {0, 380, 360, 110}, "SELECT", std::move(select))->node();
    b.MenuButton(panel, "BackBtn", {-780, -440, 200, 100}, "BACK", std::move(back));
    return s;
}
}  // namespace

void BuildGaragePanels(const MenuBuild& b) {
    MainMenuManager& m = *b.menu;

    // The showroom shows whole; the title and the row of trucks with their names and price
    // stand on soft darkenings along the edges.
    Node* garage = MakeHiddenPanel(b.canvas, "GaragePanel", {0, 0, 0, 0});
    MakeScrim(garage, Edge::Top, 260);
    MakeScrim(garage, Edge::Bottom, 400, 0.65f);
    m.truckSelectPanel = garage;
    MakeText(garage, "Title", {0, -440, 900, 100}, "GARAGE", 64, kLabelColor);
    // The truck left behind, on a card of its own under the name it goes by, so it reads as
    // the one last looked at rather than floating over the showroom.
    Node* lastCard = MakeImage(garage, "LastTruckCard", {-740, -280, 270, 200}, "button",
                               {0.1f, 0.15f, 0.2f, 0.85f})
                         ->node();
    m.spImage = MakeImage(lastCard, "LastTruckImage", {0, -20, 240, 130}, "truck_0");
    MakeText(lastCard, "Caption", {0, 70, 250, 50}, "LAST SEEN", 30, kLabelColor);
    for (std::size_t i = 0; i < m.truck.size(); ++i) {
        int index = static_cast<int>(i);
        float x = (static_cast<float>(i) - (static_cast<float>(m.truck.size()) - 1) / 2) * 200;
        Button* button = b.MenuButton(
            garage, "Truck" + std::to_string(i), {x, 235, 180, 110}, b.data.trucks[i].name,
            [index](MainMenuManager& mm) { mm.ChangeBus(index); }, b.data.trucks[i].sprite);
        // The truck's picture fills its button; its name is a caption underneath, off the picture.
        if (Text* caption = button->node()->FindInChildren<Text>(true)) {
            UiRect* r = caption->node()->Get<UiRect>();
            r->anchorMin = r->anchorMax = {0.5f, 0.5f};
            // Room for two lines at the smallest readable size, light on the dark floor.
            r->offset = {0, 95};
            r->size = {200, 80};
            caption->fontSize = 30;
            caption->color = kLabelColor;
        }
        m.TuckbtnhighLight.emplace_back(MakeHighlight(button->node()));
    }
    b.MenuButton(garage, "PreBtn", {-700, 0, 140, 140}, "<",
                 [](MainMenuManager& mm) { mm.PreBtn(); });
    b.MenuButton(garage, "NextBtn", {700, 0, 140, 140}, ">",
                 [](MainMenuManager& mm) { mm.NextBtn(); });
    m.buyBtn =
        b.MenuButton(garage, "BuyBtn", {-230, 440, 360, 110}, "BUY", [](MainMenuManager& mm) {
             mm.BuyBtnFun();
         })->node();
    // A locked truck's lock and price sit before its BUY button, off the truck shown above.
    m.lack_Image = MakeImage(garage, "LockImage", {-770, 440, 90, 90}, "lock")->node();
    m.car_Coin = MakeImage(garage, "PriceCoin", {-665, 440, 60, 60}, "coin")->node();
    m.priceTxt = MakeText(garage, "PriceText", {-555, 440, 150, 70}, "", 52, kLabelColor);
    Button* rewarded = b.MenuButton(garage, "RewardedBtn", {230, 440, 360, 110}, "WATCH TO UNLOCK",
                                    [](MainMenuManager& mm) { mm.watchtruck(); });
    LockUntilRewardReady(rewarded);
    m.rewardedbtn = rewarded->node();
    m.select_Btn =
        b.MenuButton(garage, "SelectBtn", {0, 440, 360, 110}, "SELECT", [](MainMenuManager& mm) {
             mm.selectTruckBtn();
         })->node();
    b.MenuButton(garage, "BackBtn", {-780, -440, 200, 100}, "BACK",
                 [](MainMenuManager& mm) { mm.TruckToMianMenu(); });

    Node* lowBalance = MakeHiddenPanel(b.canvas, "LowBalancePanel", kVeilColor);
    MakeVeil(lowBalance);
    MakeCard(lowBalance, {0, 0, 1240, 300});
    MakeText(lowBalance, "Message", {0, 0, 1100, 120}, "Not enough coins for this truck", 56,
             kLabelColor);
    m.lowBalencepanel = lowBalance;

    Node* driver = MakeHiddenPanel(b.canvas, "DriverPanel", {0, 0, 0, 0});
    MakeScrim(driver, Edge::Top, 260);
    ItemScreen d = BuildItemScreen(
        b, driver, "CHOOSE YOUR DRIVER", [](MainMenuManager& mm) { mm.DriverPreBtn(); },
        [](MainMenuManager& mm) { mm.DriverNextBtn(); },
        [](MainMenuManager& mm) { mm.DriverRewardbtn(); },
        [](MainMenuManager& mm) { mm.DriverSelect(); },
        [](MainMenuManager& mm) { mm.driverTotruck(); });
    m.driverPanel = driver;
    m.driverselectbtn = d.selectBtn;
    m.driverRewardbtn = d.rewardBtn;
    m.lockDriver = d.lock;

    Node* character = MakeHiddenPanel(b.canvas, "CharacterPanel", {0, 0, 0, 0});
    MakeScrim(character, Edge::Top, 260);
    ItemScreen c = BuildItemScreen(
        b, character, "CHOOSE YOUR CHARACTER", [](MainMenuManager& mm) { mm.CharacterPreBtn(); },
        [](MainMenuManager& mm) { mm.CharacterNextBtn(); },
        [](MainMenuManager& mm) { mm.CharacterRewardBtn(); },
        [](MainMenuManager& mm) { mm.CharacterSelect(); },
        [](MainMenuManager& mm) { mm.CharacterToDriverPanel(); });
    m.characterpanel = character;
    m.characterSelectBtn = c.selectBtn;
    m.characterRewardbtn = c.rewardBtn;
    m.lockCharacter = c.lock;
}

}  // namespace content
