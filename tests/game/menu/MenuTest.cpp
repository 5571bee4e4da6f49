/*
 * Builds the main menu piece by piece for the menu tests. SetUp creates the manager with its sound
 * source, the Add methods hang panels, trucks, drivers, characters or levels on its public fields,
 * and StartMenu then steps the first frame. The wiring has to come before that frame, because the
 * menu starts on whatever its fields hold by then. InstallGate and InstallAnalytics add the advert
 * and analytics services for tests that need them.
 */
#include "tests/game/menu/MenuTest.h"

#include "game/ads/AdKeys.h"
#include "game/services/FirebaseAnalyticsHandler.h"
#include "platform/app_services/Analytics.h"

namespace testing_support {

using namespace engine;

void MenuTest::SetUp() {
    EngineTest::SetUp();
    app_services::Analytics::Reset();
    // A static flag that outlives the test, so TearDown puts it back to false.
    trundlo::MainMenuManager::Isprofile = true;
    host = Node::Create("MenuManager");
    menu = host->Add<trundlo::MainMenuManager>();
    audio = host->Add<AudioSource>();
    menu->AudioSource = audio;
    // The only clip in the list; clicks() counts what the source plays.
    menu->audioClips.push_back(std::make_shared<AudioClip>(AudioClip{"click", 0.1f}));
}

void MenuTest::TearDown() {
    app_services::Analytics::Reset();
    trundlo::MainMenuManager::Isprofile = false;
    EngineTest::TearDown();
}

Node* MenuTest::Obj(const std::string& name, bool active, Node* parent) {
    Node* o = Node::Create(name, parent);
    o->Activate(active);
    return o;
}

void MenuTest::AddPanels() {
    auto& m = *menu;
    Node* canvas = Obj("Canvas", true);
    canvas->Add<Canvas>();
    m.canvas = canvas;
    m.mainmenucanvas = canvas->Get<Canvas>();
    // Every panel starts hidden, so an active one was opened by the menu or the test. A new panel
    // field needs an entry here, or it keeps its initial value.
    for (auto* slot : {&m.mainMenuPanel, &m.truckSelectPanel, &m.driverPanel, &m.characterpanel,
                       &m.ModeSelectionPanel, &m.weatherSelectionPanel, &m.levelSelectionPanel,
                       &m.splashPanel, &m.settingpanel, &m.exitPanel, &m.profilepanel,
                       &m.Avaterpanel, &m.FlagPanel, &m.playerinfo, &m.privacyPanel})
        *slot = Obj("Panel", false, canvas);
    m.camera = Obj("Camera", true);
    for (auto* slot : {&m.drivercamera, &m.charactercamera, &m.Particlescamera, &m.particals})
        *slot = Obj("CameraOrEffect");
    m.timeline = Obj("Timeline");
    m.skipbnt = Obj("SkipBtn");
}

void MenuTest::AddTrucks(const std::vector<int>& prices) {
    auto& m = *menu;
    Node* garage = Obj("Garage", true);
    // Truck i, its price, its picture "truck_i" and its highlight share one index, so both lists
    // must grow together. Only truck 0 starts visible.
    for (std::size_t i = 0; i < prices.size(); ++i) {
        trundlo::Truck t;
        t.playerPlane = Obj("Truck" + std::to_string(i), i == 0, garage);
        t.planePrice = prices[i];
        t.sp_sprite = "truck_" + std::to_string(i);
        m.truck.push_back(t);
        m.TuckbtnhighLight.emplace_back(Obj("Highlight" + std::to_string(i), false, garage));
    }
    // All status nodes start hidden, so the menu itself has to show the ones that fit the truck.
    for (auto* slot :
         {&m.buyBtn, &m.rewardedbtn, &m.select_Btn, &m.car_Coin, &m.lack_Image, &m.lowBalencepanel})
        *slot = Obj("Status", false, garage);
    m.priceTxt = Obj("Price", false, garage)->Add<Text>();
    m.spImage = Obj("Picture", true, garage)->Add<Image>();
    m.coinTxt = Obj("Coins", true, garage)->Add<Text>();
}

void MenuTest::AddItems(int drivers, int characters) {
    auto& m = *menu;
    // The first driver and the first character are on show, like the first truck.
    for (int i = 0; i < drivers; ++i)
        m.drivercharacter.emplace_back(Obj("Driver" + std::to_string(i), i == 0));
    for (int i = 0; i < characters; ++i)
        m.characters.emplace_back(Obj("Character" + std::to_string(i), i == 0));
    m.driverselectbtn = Obj("DriverSelect", true);
    m.characterSelectBtn = Obj("CharacterSelect", true);
    for (auto* slot : {&m.driverRewardbtn, &m.characterRewardbtn, &m.lockDriver, &m.lockCharacter})
        *slot = Obj("ItemStatus");
}

void MenuTest::AddLevels(int count) {
    for (int i = 0; i < count; ++i) {
        Node* button = Obj("Level" + std::to_string(i), true);
        trundlo::Level level;
        // The button and its icon sit on one node, with the highlight as a hidden child. The
        // sprite words let a test read a level's state from its icon.
        level.Button = button->Add<Button>();
        level.icon = button->Add<Image>();
        level.highlight = Obj("Highlight", false, button);
        level.LockSprite = "lock";
        level.CompleteSprite = "complete";
        level.PlaySprite = "play";
        menu->levels.push_back(level);
    }
}

void MenuTest::StartMenu() {
    Step();
}

void MenuTest::InstallGate(bool allow) {
    gate = Node::Create("Gate")->Add<trundlo::RemoteHandlingAds>();
    // Set by hand, so code that goes through the static instance finds this gate.
    trundlo::RemoteHandlingAds::instance = gate;
    notice = Obj("AdNotice");
    gate->AdNOshow = notice;
    gate->adCountdownTime = 0;
    // As the remote values would set them.
    for (const auto& entry : trundlo::AdKeys::All)
        gate->adStatus[std::string(entry.key)] = allow ? "True" : "False";
}

void MenuTest::InstallAnalytics() {
    auto* analytics = Node::Create("Analytics")->Add<trundlo::FirebaseAnalyticsHandler>();
    // The handler's own flag and the service's collection switch are both turned on directly,
    // without waiting for a real start of the service.
    analytics->isInitialized = true;
    app_services::Analytics::SetAnalyticsCollectionEnabled(true);
}

std::vector<std::string> MenuTest::events() const {
    // Names only, in the order of the service's list. SetUp clears that list, so events of earlier
    // tests do not appear.
    std::vector<std::string> names;
    for (const auto& e : app_services::Analytics::events()) names.push_back(e.name);
    return names;
}

int MenuTest::clicks() const {
    // A running total for the source, so tests compare it before and after a press.
    return audio->playCount();
}

}  // namespace testing_support
