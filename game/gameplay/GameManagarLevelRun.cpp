// The level run: from the scene's first frame to the truck standing ready to drive.
#include <string>

#include "game/core/DataManager.h"
#include "game/core/SceneRefs.h"
#include "game/gameplay/GameManagar.h"
#include "game/gameplay/GameplayAdverts.h"
#include "game/gameplay/ScreenFade.h"

namespace trundlo {

using namespace engine;

Ref<GameManagar> GameManagar::Instance;
Event<> GameManagar::OnActivateCharacter;

// The speed is put right before the check for a second instance. A second GameManagar removes its
// own node and returns before SelectMode, so it creates no level and asks for no banners.
void GameManagar::Start() {
    if (Time::gameSpeed() == 0)
        Time::SetGameSpeed(1);  // the last run was left from the pause panel
    if (Instance && Instance.get() != this) {
        Destroy(node());
        return;
    }
    Instance = this;
    SelectMode();
}

// Copies the player's stored choices into the members that later steps read: currentPlayer picks
// the truck in AfterCutScene, currentWeatherno feeds Weathersystem. With a mode other than 1 or 2,
// currentLevelNo keeps its value and LevelActive starts nothing.
void GameManagar::SelectMode() {
    auto& data = _Scripts::DataManager::Instance();
    dataManager = &data;
    mode = data.CurrentMode();
    currentWeatherno = data.CurrentWeather();
    currentPlayer = data.CurrentPlayer();
    if (mode == 2)
        currentLevelNo = data.SecCurrentLevel();
    else if (mode == 1)
        currentLevelNo = data.CurrentLevel();
    LevelActive(IsdemoLevel ? levelno : currentLevelNo);
    showBannner();
}

void GameManagar::LevelActive(int levelIndex) {
    if (mode != 1 && mode != 2) return;
    Test = StartSequence("ActiveLevel",
                         ActiveLevel(levelIndex, mode == 2 ? _secondLevelData : _levelData));
}

Task GameManagar::ActiveLevel(int IndexNumber, std::vector<TemplateRef> levelArray) {
    // A stored index out of range, or a level whose file was refused, plays level 0 instead.
    auto playable = [&](int i) {
        // An entry must be in range and not empty, as an empty template reference tests false. The
        // range is checked first, so levelArray is never read outside its bounds.
        return i >= 0 && i < static_cast<int>(levelArray.size()) && levelArray[i];
    };
    if (!playable(IndexNumber)) {
        Log::Error("Level " + std::to_string(IndexNumber) + " of mode " + std::to_string(mode) +
                   " cannot be played; playing level 0 instead");
        // Level 0 is checked as well, since the list may be empty or its first entry unusable. In
        // that case the sequence ends and Level stays empty.
        IndexNumber = 0;
        if (!playable(0)) {
            Log::Error("Mode " + std::to_string(mode) +
                       " has no playable level 0; no level is created");
            co_return;
        }
    }
    currentLevelIndex = IndexNumber;
    const TemplateRef& level = levelArray[IndexNumber];
    // The copy keeps the template's position but gets no rotation.
    Node* copy = level->Copy(level->position(), Quaternion::Identity());
    levelData = copy;
    Level = copy ? copy->Get<LevelDetail>() : nullptr;
    if (!Level) {
        Log::Error("Level template " + level->name() + " has no LevelDetail on its root");
        co_return;
    }
    if (Level->startCutScene) {
        Show(Level->startCutScene);
        // The skip button appears 0.8 into the intro. AfterCutScene cancels this call, because a
        // cutscene lasting only 0.5 would otherwise leave the button to pop up during play.
        Schedule("SkipbtnOn", 0.8f, [this] { SkipbtnOn(); });
        co_await WaitGame{Level->startCutscneTimer};
        // Level is tested again because it may have gone during the wait; AfterCutScene makes the
        // same test for itself.
        if (Level) Hide(Level->startCutScene);
    }
    AfterCutScene();
}

void GameManagar::AfterCutScene() {
    // Reached from the intro's end and from the skip reward; a reward that arrives after the
    // natural end must not place a second walker and truck.
    if (!Level || introEnded_) return;
    introEnded_ = true;
    if (Level->startCutScene) {
        // On a skip, ActiveLevel is still waiting out the cutscene; stopping it here ends that
        // wait.
        StopSequence(Test);
        Unschedule("SkipbtnOn");
        Hide(Skipbtn);
        Hide(Level->startCutScene);
    }
    GameplayMusic(Level->musicIndex);
    StartSequence(FadeOn(0.5f));
    Show(Level->levelData);
    if (levelnoText) levelnoText->text = std::to_string(Level->levelno);
    // The walker is moved to the spawn point before it is shown, so it does not appear elsewhere
    // first.
    if (TPSPlayer && Level->characterSpwaner) {
        Transform& spawn = Level->characterSpwaner->transform();
        TPSPlayer->transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
    }
    Show(TPSPlayer);

    int truck = currentPlayer;
    // A stored truck 5 in a list of 3, a negative number or an empty entry all lead to truck 0.
    if (truck < 0 || truck >= static_cast<int>(PlayerTruck.size()) || !PlayerTruck[truck]) {
        Log::Error("Stored truck " + std::to_string(truck) +
                   " is not in the truck list; using truck 0");
        truck = 0;
    }
    // Checked again because truck 0 may be missing too. Without a template or a spawn point no
    // truck is made, and playertruck, rb and DrivecarController stay as they were.
    if (truck < static_cast<int>(PlayerTruck.size()) && PlayerTruck[truck] && Level->truckSpwaner) {
        Transform& spawn = Level->truckSpwaner->transform();
        Node* copy = Copy(PlayerTruck[truck], spawn.position(), spawn.rotation());
        playertruck = copy;
        rb = copy ? copy->Get<MovingBody>() : nullptr;
        DrivecarController = copy ? copy->Get<vehicle::CarController>() : nullptr;
    }
    // The level opens on foot, so the engine and the driving camera are off until HandleTPS and
    // StartTruck turn them on.
    StopEngine();
}

void GameManagar::showBannner() {
    auto& ads = GameplayAdverts::Current();
    if (ads.PlacementPasses("left_banner")) ads.ShowBanner(0);
    if (ads.PlacementPasses("right_banner")) ads.ShowBanner(1);
}

void GameManagar::SkipbtnOn() {
    Show(Skipbtn);
}

void GameManagar::SkipBtn() {
    auto& ads = GameplayAdverts::Current();
    if (!ads.PlacementPasses("level_startSkipBtn")) {
        NotShowAd();
        return;
    }
    // The callbacks hold a Ref instead of a bare this, because the advert may finish after this
    // object has gone. They then do nothing.
    Ref<GameManagar> self = this;
    ads.ShowRewarded(
        [self] {
            if (self) self->AfterCutScene();
        },
        [self] {
            if (self) self->NotShowAd();
        });
}

void GameManagar::NotShowAd() {
    GameplayAdverts::Current().NoticeNoAdvert();
}

void GameManagar::FadeScreen(float timer) {
    StartSequence(FadeOn(timer));
}

// Overlapping fades share one panel, and whichever ends first hides it. A fade of 1 started at 0
// and one of 0.3 started at 0.2 leave the panel up until 0.5. A panel without a ScreenFade is
// still shown and hidden.
Task GameManagar::FadeOn(float timer) {
    Show(blackPanel);
    if (auto* fade = blackPanel ? blackPanel->Get<ScreenFade>() : nullptr) fade->Hold(timer);
    co_await WaitGame{timer};
    Hide(blackPanel);
}

// Stops the truck's engine but starts gameAudioSource, which carries the music.
void GameManagar::StopEngine() {
    if (DrivecarController) DrivecarController->KillEngine();
    if (drive_Camera) drive_Camera->node()->Activate(false);
    if (gameAudioSource) gameAudioSource->Play();
}

void GameManagar::StartTruck() {
    StartSequence(FadeOn(0.5f));
    Show(playertruck);
    SetEngine(true);
    if (rb) rb->followsPhysics = true;
    if (gameAudioSource) gameAudioSource->Play();
}

// Acts on true alone; false changes nothing, and switching off goes through StopEngine.
void GameManagar::SetEngine(bool start) {
    if (!start) return;
    if (DrivecarController) DrivecarController->StartEngine();
    Hide(startBtn);
    Show(drive_controlbtn);
    MultiAudio(1, false);
    // multiAudio is shared by all the sound effects, so this stops whatever clip it is playing by
    // then.
    Schedule("StopEngineSound", 3, [this] { StopEngineSound(); });
    FireBaseEvent("ClickStartbtn");
}

void GameManagar::StopEngineSound() {
    if (multiAudio) multiAudio->Stop();
}

// An index out of range is logged and leaves the current track as it is.
void GameManagar::GameplayMusic(int index) {
    if (!gameAudioSource) return;
    if (index < 0 || index >= static_cast<int>(gameplayaudioClip.size())) {
        Log::Warning("No music track " + std::to_string(index));
        return;
    }
    gameAudioSource->clip = gameplayaudioClip[index];
    gameAudioSource->Play();
}

// There is one source, so a new effect replaces the one before it. The loop flag is written on
// each call; otherwise a single sound after the looping manoeuvre sound would repeat as well.
void GameManagar::MultiAudio(int index, bool IsLoop) {
    if (!multiAudio) return;
    if (index < 0 || index >= static_cast<int>(audioClip.size())) {
        Log::Warning("No sound effect " + std::to_string(index));
        return;
    }
    multiAudio->clip = audioClip[index];
    multiAudio->loop = IsLoop;
    multiAudio->Play();
}

void GameManagar::FireBaseEvent(const std::string& eventName) {
    GameplayAdverts::Current().LogEvent(eventName);
}

}  // namespace trundlo
