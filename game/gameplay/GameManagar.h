/*
 * Runs one gameplay scene from a single component. Start reads the stored mode and level,
 * ActiveLevel copies that level's template and plays its intro, and AfterCutScene places the
 * walker and the truck. After that, calls from outside move the run on: HandleTPSPlayer,
 * StartTruck, HandleTruckPosition, AttachmentContianer and finally LevelComplete, which pays the
 * coins and stores the next level. Steps that take time are engine sequences, so references are
 * looked up or tested again after a wait. Level, playertruck, rb and DrivecarController stay empty
 * until the intro code has filled them, and the methods have to allow for that.
 */
#pragma once
// The controller of the gameplay scene: the level run from the scene's first frame to the
// goal, the result and pause panels, getting into the truck and the trailer manoeuvre,
// weather, music, respawn and checkpoints.
#include <string>
#include <vector>

#include "game/gameplay/LevelDetail.h"
#include "game/gameplay/WeatherSettings.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/DashboardGearButton.h"

namespace _Scripts {
// A forward declaration is enough here, since the class holds no more than a pointer to it.
class DataManager;
}

namespace trundlo {

class GameManagar : public engine::Component {
  public:
    // When set, SelectMode plays levelno instead of the level stored for the mode.
    bool IsdemoLevel = false;
    int levelno = 0;
    engine::Ref<engine::Node> winPanel;
    engine::Ref<engine::Node> failPanel;
    engine::Ref<engine::Node> pausePanel;
    engine::Ref<engine::Node> blackPanel;
    engine::Ref<engine::Node> drive_Canvas;
    engine::Ref<engine::Node> main_Canvas;
    engine::Ref<engine::Node> drive_controlbtn;
    engine::Ref<engine::Animator> raceBtnAnimator;
    engine::Ref<engine::Node> startBtn;
    // The controls that are faded out and locked during the trailer manoeuvre, then given back by
    // ChangeUISetting.
    engine::Ref<engine::ControlGroup> buttonToOff;
    engine::Ref<vehicle::DashboardGearButton> drive_UIDashboardButton;
    engine::Ref<engine::Text> leveltextcom;
    engine::Ref<engine::Text> totalcointextcom;
    // Handle of the balance count-up on the win panel, kept as a member because the count goes on
    // after StartCount returns.
    tween::TweenRef countTween;
    engine::Ref<vehicle::ChaseCamera> drive_Camera;
    std::vector<engine::TemplateRef> PlayerTruck;
    engine::Ref<engine::Node> playertruck;
    engine::Ref<engine::MovingBody> rb;
    engine::Ref<vehicle::CarController> DrivecarController;
    engine::Ref<engine::Node> trafficSpawner;
    engine::Ref<engine::Node> TPSPlayer;
    engine::Ref<engine::AudioSource> multiAudio;
    std::vector<engine::AudioClipRef> audioClip;
    engine::Ref<engine::AudioSource> gameAudioSource;
    std::vector<engine::AudioClipRef> gameplayaudioClip;
    engine::Ref<engine::ParticleSystem> CheckPointParticle;
    engine::Ref<engine::Node> turnleftmove, turnrightmove;
    std::vector<WeatherSettings> weatherSettings;
    WeatherType currentWeather = WeatherType::Sunny;
    int currentWeatherIndex = 0;
    int currentWeatherno = 0;
    // Level templates by level index; the root of each carries a LevelDetail. An empty entry
    // stands for a level whose file could not be used.
    std::vector<engine::TemplateRef> _levelData;
    // The list used in mode 2; mode 1 uses _levelData. Each mode has its own stored level index.
    std::vector<engine::TemplateRef> _secondLevelData;
    engine::Ref<engine::Node> levelData;
    engine::Ref<engine::Text> levelnoText;
    engine::Ref<LevelDetail> Level;
    engine::Ref<engine::Node> Skipbtn;
    engine::Ref<engine::Button> MidTimeSkipbtn;
    int mode = 0;
    // currentLevelNo is the stored index as read, while currentLevelIndex is the one really
    // played. They differ when ActiveLevel falls back: a stored 12 in a list of 10 levels plays 0.
    int currentLevelNo = 0;
    int currentLevelIndex = 0;
    int currentPlayer = 0;
    _Scripts::DataManager* dataManager = nullptr;
    // Id of the running ActiveLevel sequence, so that a skipped intro can stop it.
    engine::SequenceId Test;
    std::vector<engine::Ref<engine::Node>> rotateobject;
    engine::Ref<engine::Node> handobject;
    // Limits the advert request after hooking up to one for the life of this object.
    bool hasAdShown = false;
    // Position in gameplayaudioClip that NextMusic and PreviousMusic step from.
    int currentIndex = 0;
    // How far RespawnCar lifts the truck, and the height from which it no longer lifts. The limit
    // is compared with the height before the lift, so the truck can end up above it.
    float respawnHeightOffset = 7;
    float maxRespawnHeight = 10;

    static engine::Ref<GameManagar> Instance;
    // Raised by HandleTPS once the walker is hidden and the driving view is on.
    static engine::Event<> OnActivateCharacter;

    // Level run.
    void Start() override;
    void SelectMode();
    void LevelActive(int levelIndex);
    // Takes the list by value: the sequence waits during the intro, and its own copy stays valid
    // for that time.
    engine::Task ActiveLevel(int IndexNumber, std::vector<engine::TemplateRef> levelArray);
    void AfterCutScene();
    void showBannner();
    void SkipbtnOn();
    void SkipBtn();
    void NotShowAd();
    void FadeScreen(float timer);
    engine::Task FadeOn(float timer);
    void StopEngine();
    void StartTruck();
    void SetEngine(bool start);
    void StopEngineSound();
    void GameplayMusic(int index);
    void MultiAudio(int index, bool IsLoop);
    void FireBaseEvent(const std::string& eventName);

    // Completion and result panels.
    void LevelComplete(engine::Collider& other);
    void CompleteTruckFun(engine::Collider* other);
    engine::Task COintext();
    void StartCount(int targetValue, int startValue, engine::Ref<engine::Text> coinText);
    void Homebtnfun();
    void PauseBtnffun();
    void ResumeBtnfun();
    void RestartBtnFun();
    void NextBtnFun();
    engine::Task NextBtn();

    // Truck and on-foot character.
    void HandleTPSPlayer(engine::Collider& other);
    void HandleTruckPosition(engine::Collider& other);
    void AttachToTralier();
    void AttachmentContianer(engine::Collider& other);
    void ChangeUISetting();
    int ContainerIndex() const;
    void ChangeCameraValuesForTrailer();
    void ChangeCameraValuesForstay();

    // Weather, music and respawn.
    void Weathersystem();
    void WeatherChange(int i);
    void WeatherFun();
    void RandomWeatherChange();
    void ApplyWeather(WeatherType weatherType);
    void SoundPlay();
    void GamePalySoundStop();
    void PauseFun();
    void NextMusic();
    void PreviousMusic();
    void RewaredRespawner();
    void RespawnCar();
    void Description(int index);
    engine::Task HideImage(int index);

    // Checkpoints.
    void CheckPoint();

    std::string TypeName() const override { return "GameManagar"; }

  private:
    engine::Task CompletionSequence(engine::Ref<engine::Collider> other);
    engine::Task HandleTPS(engine::Ref<engine::Node> other);
    engine::Task HandleModeSwitch(engine::Ref<engine::Node> other);
    engine::Task AttachContainer(engine::Ref<engine::Node> other);
    void PayAndAdvance();
    void ShowLevelCoins();
    // Set on the first pass through AfterCutScene and never cleared, so the walker and truck are
    // placed once per scene.
    bool introEnded_ = false;
    // The win panel is up and its coin labels have not been set yet.
    bool levelCoinsToShow_ = false;
};

}  // namespace trundlo
