#pragma once
// The main menu's controller: every panel of the menu and every button's handler, from the
// intro and profile flow through the garage, driver, character, mode, weather and level
// choice to the load of the gameplay scene.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DataManager.h"
#include "game/core/SceneRefs.h"
#include "game/menu/Level.h"
#include "game/menu/PlayerProfile.h"
#include "game/menu/Truck.h"
#include "platform/engine/Engine.h"

namespace trundlo {

class AdsController;

class MainMenuManager : public engine::Component {
  public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Object = Ref<engine::Node>;

    // True once the menu has been past its intro in this app run: the next menu visit opens
    // on the main panel.
    static bool Isprofile;

    // Panels.
    Object canvas, mainMenuPanel, truckSelectPanel, driverPanel, characterpanel, ModeSelectionPanel,
        weatherSelectionPanel, levelSelectionPanel, splashPanel, settingpanel, exitPanel;
    Object profilepanel, Avaterpanel, FlagPanel, playerinfo, privacyPanel;
    // Cameras and effects.
    Object camera, drivercamera, charactercamera, Particlescamera, particals;
    Ref<engine::Canvas> mainmenucanvas;
    engine::TemplateRef environment;
    Object spawnedEnvironment;
    Object garageData;
    Ref<engine::Text> coinTxt;
    std::vector<Object> graphhighlight, controlhighlight;
    std::vector<engine::AudioClipRef> audioClips;
    Ref<engine::AudioSource> AudioSource;
    _Scripts::DataManager* dataManager = nullptr;
    bool Is_showrewarded = false;
    bool Is_rewardedadsfaild = true;

    // Garage.
    std::vector<Truck> truck;
    int modelNum = 0;
    std::vector<Object> TuckbtnhighLight;
    Ref<engine::ParticleSystem> particlesobject;
    Ref<engine::Image> spImage;
    Object buyBtn, rewardedbtn, select_Btn, car_Coin, lack_Image, lowBalencepanel;
    Ref<engine::Text> priceTxt;

    // Drivers and characters.
    std::vector<Object> drivercharacter, characters;
    int driverNum = 0, charactertNum = 0;
    Object driverselectbtn, characterSelectBtn, driverRewardbtn, characterRewardbtn, lockDriver,
        lockCharacter;

    // Mode, weather and level.
    std::vector<Object> highlightImg, weatherhighlightImg;
    Object modepalybtn, weatherPlaybtn, levelplaybtn;
    std::vector<trundlo::Level> levels;

    // Profile.
    Ref<engine::InputField> playerNameProfile;
    Ref<engine::Slider> ageSlider;
    Ref<engine::Text> ageTextslider;
    std::vector<Ref<engine::Button>> Genderbtn;
    std::vector<PlayerProfile> playerProfile;
    std::vector<FlagProfile> flagProfile;
    Ref<engine::Image> flageImage;
    Ref<engine::Text> nametext, agetext, gendertext, MMnametext, MMagetext;
    Ref<engine::Image> playerimage, MMplayerimage;

    // Intro.
    Object timeline;
    float timelinetime = 10;
    Object skipbnt;
    engine::SequenceId skip;

    void OnActivated() override;
    void Start() override;

    // Shared steps.
    void Audioclip(int index);
    void FireBaseEvent(const std::string& eventName);
    void NOtShowAd();
    void CoinTxt(engine::Text* cointxt);
    // The save was read again: the balance and the garage's truck as it now says.
    void ShowStoredState();

    // Navigation.
    void PlayBtn();
    void GrageBtn();
    void SettingPanel();
    void settingToMainMenuBtn();
    void ExitBtn();
    void NoBtn();
    void YesBtn();
    void LinkBtn(const std::string& name);
    void TruckToMianMenu();
    void selectTruckBtn();
    void driverTotruck();
    void DriverSelect();
    void CharacterToDriverPanel();
    void CharacterSelect();
    void ModeTOTruckSelect();
    void WeatherToMode();
    void LevelToWeather();
    void DailyRewardBtn();
    void dailyclosebtn();
    void GetCoin(engine::Node* cashposition);
    void Graphbtn(int index);
    void Controlbnt(int mode);
    // The graphics row's choice for this app run: only marked, nothing reads it. -1: none made
    // yet, which marks the last (the highest), as the game always draws at its best.
    static int graphicsChoice;

    // Garage.
    void ChangeBus(int newIndex);
    void PreBtn();
    void NextBtn();
    void BuyBtnFun();
    void watchtruck();

    // Drivers and characters.
    void DriverPreBtn();
    void DriverNextBtn();
    void DriverRewardbtn();
    void CharacterPreBtn();
    void CharacterNextBtn();
    void CharacterRewardBtn();

    // Mode, weather and level.
    void Mode(int index);
    void Modeplaybtn();
    void WeatherIndex(int index);
    void Modeselect();
    void Level(int level);
    void LevelPlaybtn();
    void LevelUnlock();

    // Profile.
    void Gender(int index);
    void PlayerImage(int index);
    void FlagSelection(int index);
    void Profilepanel();
    void PlayerSelectBtn();
    void BackToPlayerprofile();
    void CloseFlagpanel();
    void BackToavterpanel();
    void Playerinfo();
    void ClosePrivacyBtn();

    // Intro.
    void Skipbtnfun();
    void CanNotshowRewarded();

  private:
    _Scripts::DataManager& Data();
    void FirstPanelOpen();
    void ShowBanner();
    void Coin(engine::Node* cashposition);

    // Advert placements: the placement check for `key`, then the request when the facade
    // exists. A refused rewarded placement shows the gate's notice instead.
    bool InterstitialAd(std::string_view key);
    void InterstitialLoadingAd(std::string_view key);
    void RewardedAd(std::string_view key, std::function<void(MainMenuManager&)> reward);
    // The facade when the rewarded placement `key` passes (and the facade exists); otherwise
    // nothing, after the gate's notice for a refused placement.
    AdsController* RewardedPlacement(std::string_view key);
    void RewardedLoadingAd(std::string_view key, std::function<void(MainMenuManager&)> reward);
    // Runs `step` on this manager if it still exists when an advert's callback arrives.
    std::function<void()> Later(std::function<void(MainMenuManager&)> step);

    void CheckStatus();
    void truckHighlight(int Index);
    void HideLowCashPanel();
    void Unlocktruck();

    void Changedriver(int driverindex);
    void changerdriverStatus();
    void UnlockDriver();
    void ChangeCharacter(int characterindex);
    void ChangeStatus();
    void CharacterUnlock();

    engine::Task PlaySelectAnimation(Ref<engine::Node> selectImage);
    engine::Task GamePlayScen();

    void startfun();
    void OnAgeSliderChanged(float value);
    void setprofiledata();

    engine::Task TimeLineActive();
    void AfterTimeline();
    void SkipBtn();
};

// The entry at `index`, or an empty reference when the index is out of range.
engine::Ref<engine::Node> At(const std::vector<engine::Ref<engine::Node>>& objects, int index);

}  // namespace trundlo
