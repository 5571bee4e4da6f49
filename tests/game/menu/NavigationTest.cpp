/*
 * Presses the menu controller's button handlers as plain calls and checks the panels, cameras,
 * canvas mode, log and analytics events that result. The fixture fills in panels and trucks but
 * leaves the menu unstarted, so a test can still change references, statics or save data before
 * StartMenu runs the first frame. Tests that press several buttons share one started menu, so they
 * either set a known state before a press or build on the state the last press left. Click and
 * event totals keep growing over a test and are therefore compared with a count taken just before
 * the press.
 */
#include <functional>

#include "game/ads/AdKeys.h"
#include "tests/game/menu/MenuTest.h"

namespace {

using namespace engine;
using testing_support::MenuTest;
using trundlo::MainMenuManager;

class NavigationTest : public MenuTest {
  protected:
    // The base setup comes first because the other two calls fill in the menu it provides. Two
    // trucks make index 1 a valid current truck, which the start test needs in order to see it
    // reset to 0.
    void SetUp() override {
        MenuTest::SetUp();
        AddPanels();
        AddTrucks({0, 100});
    }
};

TEST_F(NavigationTest, EachHandlerShowsItsTargetAndHidesThePanelItWasPressedOn) {
    using Panel = Ref<Node> MainMenuManager::*;
    // The panels are pointers to members, so the table names fields and the loop looks them up on
    // the fixture's menu. The handler text serves only to identify a failing row.
    struct Case {
        const char* handler;
        std::function<void(MainMenuManager&)> press;
        Panel from, to;
    };
    // A handler's name is no guide to its target: ModeTOTruckSelect returns to the character
    // panel, and ClosePrivacyBtn opens the main menu rather than going back to the player info.
    // Check the pair of panels, not the name, when adding a row.
    const std::vector<Case> cases = {
        {"PlayBtn", &MainMenuManager::PlayBtn, &MainMenuManager::mainMenuPanel,
         &MainMenuManager::truckSelectPanel},
        {"GrageBtn", &MainMenuManager::GrageBtn, &MainMenuManager::mainMenuPanel,
         &MainMenuManager::truckSelectPanel},
        {"SettingPanel", &MainMenuManager::SettingPanel, &MainMenuManager::mainMenuPanel,
         &MainMenuManager::settingpanel},
        {"settingToMainMenuBtn", &MainMenuManager::settingToMainMenuBtn,
         &MainMenuManager::settingpanel, &MainMenuManager::mainMenuPanel},
        {"ExitBtn", &MainMenuManager::ExitBtn, &MainMenuManager::mainMenuPanel,
         &MainMenuManager::exitPanel},
        {"NoBtn", &MainMenuManager::NoBtn, &MainMenuManager::exitPanel,
         &MainMenuManager::mainMenuPanel},
        {"TruckToMianMenu", &MainMenuManager::TruckToMianMenu, &MainMenuManager::truckSelectPanel,
         &MainMenuManager::mainMenuPanel},
        {"selectTruckBtn", &MainMenuManager::selectTruckBtn, &MainMenuManager::truckSelectPanel,
         &MainMenuManager::driverPanel},
        {"driverTotruck", &MainMenuManager::driverTotruck, &MainMenuManager::driverPanel,
         &MainMenuManager::truckSelectPanel},
        {"DriverSelect", &MainMenuManager::DriverSelect, &MainMenuManager::driverPanel,
         &MainMenuManager::characterpanel},
        {"CharacterToDriverPanel", &MainMenuManager::CharacterToDriverPanel,
         &MainMenuManager::characterpanel, &MainMenuManager::driverPanel},
        {"CharacterSelect", &MainMenuManager::CharacterSelect, &MainMenuManager::characterpanel,
         &MainMenuManager::ModeSelectionPanel},
        {"ModeTOTruckSelect", &MainMenuManager::ModeTOTruckSelect,
         &MainMenuManager::ModeSelectionPanel, &MainMenuManager::characterpanel},
        {"WeatherToMode", &MainMenuManager::WeatherToMode, &MainMenuManager::weatherSelectionPanel,
         &MainMenuManager::ModeSelectionPanel},
        {"LevelToWeather", &MainMenuManager::LevelToWeather, &MainMenuManager::levelSelectionPanel,
         &MainMenuManager::weatherSelectionPanel},
        {"Profilepanel", &MainMenuManager::Profilepanel, &MainMenuManager::profilepanel,
         &MainMenuManager::Avaterpanel},
        {"PlayerSelectBtn", &MainMenuManager::PlayerSelectBtn, &MainMenuManager::Avaterpanel,
         &MainMenuManager::FlagPanel},
        {"BackToPlayerprofile", &MainMenuManager::BackToPlayerprofile,
         &MainMenuManager::Avaterpanel, &MainMenuManager::profilepanel},
        {"CloseFlagpanel", &MainMenuManager::CloseFlagpanel, &MainMenuManager::FlagPanel,
         &MainMenuManager::playerinfo},
        {"BackToavterpanel", &MainMenuManager::BackToavterpanel, &MainMenuManager::FlagPanel,
         &MainMenuManager::Avaterpanel},
        {"Playerinfo", &MainMenuManager::Playerinfo, &MainMenuManager::playerinfo,
         &MainMenuManager::privacyPanel},
        {"ClosePrivacyBtn", &MainMenuManager::ClosePrivacyBtn, &MainMenuManager::privacyPanel,
         &MainMenuManager::mainMenuPanel},
    };
    StartMenu();
    // The start and earlier rows leave panels shown or hidden, so each row first forces the source
    // on and the target off. Without that, a handler that did nothing could pass because the
    // panels already stood as expected.
    for (const Case& c : cases) {
        (menu->*c.from)->Activate(true);
        (menu->*c.to)->Activate(false);
        // The click count runs on from row to row, so only the difference across a single press
        // says whether that handler played its sound exactly once.
        int before = clicks();
        c.press(*menu);
        EXPECT_TRUE((menu->*c.to)->isActive()) << c.handler;
        EXPECT_FALSE((menu->*c.from)->isActive()) << c.handler;
        EXPECT_EQ(clicks(), before + 1) << c.handler << " plays the click once";
        (menu->*c.to)->Activate(false);
    }
}

// The presses form one chain and their order matters, because later checks rely on earlier
// effects. The driver camera, for example, is switched on by selectTruckBtn and off again by
// DriverSelect, and the particles stay on from the truck choice until CharacterSelect.
TEST_F(NavigationTest, TheCamerasAndTheCanvasModeFollowTheChain) {
    StartMenu();
    menu->selectTruckBtn();
    EXPECT_FALSE(menu->camera->isActive());
    EXPECT_TRUE(menu->drivercamera->isActive());
    EXPECT_TRUE(menu->particals->isActive());
    menu->DriverSelect();
    EXPECT_TRUE(menu->charactercamera->isActive());
    EXPECT_FALSE(menu->drivercamera->isActive());
    menu->CharacterSelect();
    EXPECT_EQ(menu->mainmenucanvas->space, CanvasSpace::CameraPlane);
    EXPECT_TRUE(menu->Particlescamera->isActive());
    EXPECT_FALSE(menu->particals->isActive());
    // Going back undoes the canvas mode and brings the character camera back, but it is no full
    // reversal of CharacterSelect.
    menu->ModeTOTruckSelect();
    EXPECT_EQ(menu->mainmenucanvas->space, CanvasSpace::Screen);
    EXPECT_TRUE(menu->charactercamera->isActive());
    EXPECT_TRUE(menu->Particlescamera->isActive()) << "left on by the back button";
}

TEST_F(NavigationTest, MissingPanelsAreSkippedAndNavigationStillHappens) {
    // Both references are cleared before the start, so the first frame as well as the press has to
    // cope with null.
    menu->mainMenuPanel = nullptr;
    menu->AudioSource = nullptr;
    StartMenu();
    menu->PlayBtn();
    EXPECT_TRUE(menu->truckSelectPanel->isActive());
    // The skipped references must also stay silent: an error logged for either would fail here.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(NavigationTest, TheFirstVisitOfARunPlaysTheIntro) {
    // The flag is static and outlives the menu, so a test that depends on it sets it explicitly
    // instead of relying on which test ran before. The start turns it to true, which sends the
    // next start in the same process down the other branch.
    MainMenuManager::Isprofile = false;
    StartMenu();
    EXPECT_TRUE(MainMenuManager::Isprofile);
    EXPECT_TRUE(menu->timeline->isActive());
    EXPECT_FALSE(menu->canvas->isActive());
    EXPECT_FALSE(menu->mainMenuPanel->isActive());
}

TEST_F(NavigationTest, ALaterVisitOfTheRunOpensOnTheMainPanel) {
    MainMenuManager::Isprofile = true;
    StartMenu();
    EXPECT_FALSE(menu->timeline->isActive());
    EXPECT_TRUE(menu->canvas->isActive());
    EXPECT_TRUE(menu->mainMenuPanel->isActive());
}

TEST_F(NavigationTest, StartRestoresTheTimeScaleShowsTheBalanceAndResetsTheTruck) {
    // Truck 1 and speed 0 both differ from the values expected afterwards, so the checks can pass
    // only if the start changed them. Analytics must be installed before StartMenu because the
    // expected event is sent during the start, with no button pressed.
    data().CurrentPlayer(1);
    Time::SetGameSpeed(0);
    InstallAnalytics();
    StartMenu();
    EXPECT_EQ(Time::gameSpeed(), 1);
    EXPECT_EQ(menu->coinTxt->text, "100");
    EXPECT_EQ(data().CurrentPlayer(), 0);
    EXPECT_EQ(events(), std::vector<std::string>{"ChangetruckBtn"});
}

TEST_F(NavigationTest, HandlersLogTheirEventsInTheirOrder) {
    InstallAnalytics();
    StartMenu();
    data().CurrentMode(1);
    // One press may send more than one event, even the same name twice, so the expected value is
    // an ordered list. YesBtn only records a quit request here, which lets the rows after it run.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> cases = {
        {[&] { menu->PlayBtn(); }, {"ClickPlayBtn"}},
        {[&] { menu->Modeplaybtn(); }, {"ClickModeBtn", "ClickModeBtn"}},
        {[&] { menu->YesBtn(); }, {"GameExit"}},
        {[&] { menu->LinkBtn("https://example.com/more"); }, {"GameLink"}},
        {[&] { menu->Graphbtn(1); }, {"Graphbtnclick"}},
    };
    for (const auto& [press, expected] : cases) {
        // events() returns the whole list since installation, so the row compares only the tail.
        // With one event from the start and one from PlayBtn, Modeplaybtn begins at index 2 and
        // must add entries 2 and 3.
        std::size_t before = events().size();
        press();
        std::vector<std::string> all = events();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
                  expected);
    }
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Device::openedLinks(), std::vector<std::string>{"https://example.com/more"});
}

}  // namespace
