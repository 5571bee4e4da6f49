// The handlers that move between the menu's panels, the settings rows and the coin reward.
#include "game/ads/AdKeys.h"
#include "game/menu/MainMenuManager.h"
#include "game/ui/CoinAnimationManager.h"
#include "game/ui/SaveFailureNotice.h"
#include "platform/vehicle/VehicleSettings.h"

namespace trundlo {

using namespace engine;

namespace {
void SetCanvasSpace(const Ref<Canvas>& canvas, CanvasSpace mode) {
    if (Canvas* c = canvas.get()) c->space = mode;
}

// Clearing all marks first means an index out of range, such as -1, simply leaves the row
// unmarked.
void MarkOnly(const std::vector<Ref<Node>>& marks, int index) {
    HideEach(marks);
    SetShown(At(marks, index), true);
}
}  // namespace

int MainMenuManager::graphicsChoice = -1;

void MainMenuManager::PlayBtn() {
    SetShown(truckSelectPanel, true);
    SetShown(mainMenuPanel, false);
    InterstitialAd(AdKeys::MMPlayBtn);
    FireBaseEvent("ClickPlayBtn");
    Audioclip(0);
}

// Opens the same garage panel as PlayBtn; only the advert placement and the event differ, so a
// change to how the garage opens belongs in both.
void MainMenuManager::GrageBtn() {
    SetShown(truckSelectPanel, true);
    SetShown(mainMenuPanel, false);
    InterstitialAd(AdKeys::MMGarageBtn);
    FireBaseEvent("ClickGarageBtn");
    Audioclip(0);
}

void MainMenuManager::SettingPanel() {
    SetShown(settingpanel, true);
    SetShown(mainMenuPanel, false);
    // Both rows mark what is in force from the start, not only after a press.
    int graphics =
        graphicsChoice >= 0 ? graphicsChoice : static_cast<int>(graphhighlight.size()) - 1;
    // With no choice made and three marks, the index is 3 - 1 = 2, the last one. With an empty row
    // it is -1, which MarkOnly accepts. The size is cast before the subtraction so that this stays
    // a signed number.
    MarkOnly(graphhighlight, graphics);
    // The controller setting's numeric value is used directly as the index, so the order of
    // controlhighlight in the scene has to match the order of those values.
    MarkOnly(controlhighlight, static_cast<int>(vehicle::VehicleSettings::mobileController));
    FireBaseEvent("Show_setting");
    InterstitialAd(AdKeys::MMSettingBtn);
    Audioclip(0);
}

void MainMenuManager::settingToMainMenuBtn() {
    SetShown(mainMenuPanel, true);
    SetShown(settingpanel, false);
    Audioclip(0);
    FireBaseEvent("BackToMainMenu");
    InterstitialAd(AdKeys::SettingSaveBtn);
}

void MainMenuManager::ExitBtn() {
    SetShown(exitPanel, true);
    SetShown(mainMenuPanel, false);
    Audioclip(0);
    InterstitialAd(AdKeys::MMEixtBtn);
    FireBaseEvent("ExitBtn");
}

void MainMenuManager::NoBtn() {
    SetShown(mainMenuPanel, true);
    SetShown(exitPanel, false);
    Audioclip(0);
    FireBaseEvent("ExitToMainMenu");
    InterstitialAd(AdKeys::ExitNoBtn);
}

void MainMenuManager::YesBtn() {
    Application::Quit();
    FireBaseEvent("GameExit");
}

void MainMenuManager::LinkBtn(const std::string& name) {
    Device::OpenLink(name);
    FireBaseEvent("GameLink");
}

void MainMenuManager::TruckToMianMenu() {
    SetShown(mainMenuPanel, true);
    SetShown(truckSelectPanel, false);
    Audioclip(0);
    FireBaseEvent("TruckSelectToMainMenu");
    InterstitialAd(AdKeys::GarageBackBtn);
}

// Each screen from here on has its own camera, so the panel and the camera are switched together:
// the garage camera goes off and the driver camera on. driverTotruck undoes exactly these steps,
// including particals, so keep the two in step.
void MainMenuManager::selectTruckBtn() {
    SetShown(driverPanel, true);
    SetShown(truckSelectPanel, false);
    SetShown(particals, true);
    Audioclip(0);
    SetShown(camera, false);
    SetShown(drivercamera, true);
    InterstitialAd(AdKeys::GarageNextBtn);
    FireBaseEvent("TruckTOModePanel");
}

void MainMenuManager::driverTotruck() {
    SetShown(truckSelectPanel, true);
    SetShown(driverPanel, false);
    SetShown(particals, false);
    SetShown(camera, true);
    SetShown(drivercamera, false);
    // The garage is shown with the canvas in Screen space, so it is set here without relying on
    // what an earlier screen left behind.
    SetCanvasSpace(mainmenucanvas, CanvasSpace::Screen);
    InterstitialAd(AdKeys::DriverBackBtn);
    Audioclip(0);
}

void MainMenuManager::DriverSelect() {
    SetShown(characterpanel, true);
    SetShown(driverPanel, false);
    SetShown(charactercamera, true);
    SetShown(drivercamera, false);
    InterstitialAd(AdKeys::DriverSelectBtn);
    Audioclip(0);
}

void MainMenuManager::CharacterToDriverPanel() {
    SetShown(driverPanel, true);
    SetShown(characterpanel, false);
    // Needed for a player coming back from the mode panel: CharacterSelect switched particals off
    // and ModeTOTruckSelect leaves them off, so the driver screen has to switch them on again.
    SetShown(particals, true);
    SetShown(drivercamera, true);
    SetShown(charactercamera, false);
    InterstitialAd(AdKeys::CharacterBackBtn);
    Audioclip(0);
}

// Leaves the model screens: the character camera goes off, Particlescamera takes over, and the
// canvas moves to CameraPlane. Code that returns to a model screen has to set the canvas back to
// Screen, as ModeTOTruckSelect does.
void MainMenuManager::CharacterSelect() {
    SetShown(ModeSelectionPanel, true);
    SetShown(characterpanel, false);
    SetShown(charactercamera, false);
    SetShown(Particlescamera, true);
    SetShown(particals, false);
    SetCanvasSpace(mainmenucanvas, CanvasSpace::CameraPlane);
    InterstitialAd(AdKeys::CharacterSelectBtn);
    Audioclip(0);
}

// Goes back one step, to the character panel and its camera, not to the truck garage. The return
// to the garage continues through CharacterToDriverPanel and driverTotruck.
void MainMenuManager::ModeTOTruckSelect() {
    SetShown(characterpanel, true);
    SetShown(ModeSelectionPanel, false);
    Audioclip(0);
    FireBaseEvent("BackTotruckSelect");
    SetShown(charactercamera, true);
    SetCanvasSpace(mainmenucanvas, CanvasSpace::Screen);
    InterstitialAd(AdKeys::ModeBackBtn);
}

void MainMenuManager::WeatherToMode() {
    SetShown(ModeSelectionPanel, true);
    SetShown(weatherSelectionPanel, false);
    FireBaseEvent("BacktoMode");
    Audioclip(0);
    InterstitialAd(AdKeys::WeatherBackBtn);
}

void MainMenuManager::LevelToWeather() {
    SetShown(weatherSelectionPanel, true);
    SetShown(levelSelectionPanel, false);
    Audioclip(0);
    FireBaseEvent("BackToModePanel");
    InterstitialAd(AdKeys::LevelBackBtn);
}

// Only requests the advert: no panel is shown or hidden from this handler.
void MainMenuManager::DailyRewardBtn() {
    InterstitialAd(AdKeys::MMDailyRewardBtn);
}

void MainMenuManager::dailyclosebtn() {
    Audioclip(0);
    InterstitialAd(AdKeys::DailyRewardedPanelCloseBtn);
}

void MainMenuManager::GetCoin(Node* cashposition) {
    // The reward runs after the advert, when the button's node may no longer exist. Holding a Ref
    // instead of the raw pointer means the node is looked up again at that moment.
    Ref<Node> from(cashposition);
    RewardedAd(AdKeys::MMRewardedBtn, [from](MainMenuManager& m) { m.Coin(from.get()); });
}

void MainMenuManager::Coin(Node* cashposition) {
    // Read before the coins are added, because the animation needs the balance it counts up from:
    // 500 before the reward gives a count from 500 to 800.
    int oldBalance = Data().Coins();
    // On a failed save the method stops before the animation, so the player never sees coins
    // counted up that the save does not hold.
    if (!Data().AddCoins(300)) {
        TellSaveFailed("The advert's coins could not be saved, so they were not added.");
        return;
    }
    // The coins are already stored at this point, so a scene without the animation object loses
    // only the effect, not the reward.
    if (CoinAnimationManager* coins = CoinAnimationManager::Instance.get()) {
        coins->coinStart = cashposition;
        coins->startValue = static_cast<float>(oldBalance);
        // The target is read back from the save data instead of adding 300 to the old balance, so
        // the count ends on the stored figure.
        coins->targetValue = static_cast<float>(Data().Coins());
        coins->PlayCoinAnimation();
    }
}

void MainMenuManager::Graphbtn(int index) {
    HideEach(graphhighlight);
    Audioclip(0);
    SetShown(At(graphhighlight, index), true);
    // Being static, the choice outlives this manager, and SettingPanel marks it again when the
    // menu is next loaded in the same run.
    graphicsChoice = index;
    FireBaseEvent("Graphbtnclick");
}

}  // namespace trundlo
