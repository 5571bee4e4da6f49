// The goal, the coin payment with its count-up, and the buttons of the win and pause panels.
#include <random>

#include "game/core/DataManager.h"
#include "game/core/SceneRefs.h"
#include "game/core/Scenes.h"
#include "game/gameplay/GameManagar.h"
#include "game/gameplay/GameplayAdverts.h"
#include "game/menu/MainMenuManager.h"
#include "game/ui/CoinCountUp.h"
#include "game/ui/SaveFailureNotice.h"

namespace trundlo {

using namespace engine;

namespace {

// Needs n of at least 1. Both bounds of the distribution are included, hence n - 1: for n = 5 the
// result is 0 to 4. The generator is seeded once and then kept between calls.
int RandomIndexBelow(int n) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

// The advance after the last level picks any level of the mode, the last one included.
int NextStoredLevel(int stored, int levelCount) {
    // With 10 levels, a stored 3 gives 4 and a stored 8 gives 9; a stored 9 or more gives a random
    // level from 0 to 9.
    if (stored < levelCount - 1) return stored + 1;
    return RandomIndexBelow(levelCount);
}

}  // namespace

void GameManagar::LevelComplete(Collider& other) {
    StartSequence(CompletionSequence(Ref<Collider>(&other)));
}

// Both branches end with the truck put away, the win panel up and the payment made. With an end
// cutscene the truck goes first, so that it is out of the picture while the cutscene plays, and
// the panel follows after the timer. Without one the panel opens straight away.
Task GameManagar::CompletionSequence(Ref<Collider> other) {
    auto& ads = GameplayAdverts::Current();
    if (Level && Level->endCutScene) {
        if (gameAudioSource) gameAudioSource->Stop();
        CompleteTruckFun(other.get());
        Hide(Level->levelData);
        Show(Level->endCutScene);
        co_await WaitGame{Level->endCutscneTimer};
        if (ads.PlacementPasses("level_complete_panel")) ads.ShowInterstitialWithCountdown();
        MultiAudio(5, false);
        // CompleteTruckFun has stopped the music source, so the level's track is started again for
        // the panel. The branch without a cutscene leaves it silent.
        if (Level) GameplayMusic(Level->musicIndex);
        if (Level) Hide(Level->endCutScene);
        Show(winPanel);
    } else {
        if (ads.PlacementPasses("level_complete_panel")) ads.ShowInterstitialWithCountdown();
        MultiAudio(5, false);
        if (Level) Hide(Level->levelData);
        Show(winPanel);
        CompleteTruckFun(other.get());
    }
    // The flag goes up before COintext starts, because ShowLevelCoins does nothing without it.
    // There is no wait between here and PayAndAdvance, so the balance read a second later already
    // includes the payment.
    levelCoinsToShow_ = true;
    StartSequence(COintext());
    PayAndAdvance();
}

// The level's coins and the advance are one write, made as the win panel opens: a player who
// swipes the game away from the panel has both or, had the write failed, neither.
void GameManagar::PayAndAdvance() {
    auto& data = _Scripts::DataManager::Instance();
    int coin = Level ? Level->coin : 0;
    // Commit reports whether the write held. The panel stays open either way; on failure the
    // player is told.
    bool saved = data.Commit([&] {
        data.Coins(_Scripts::CoinsAfter(data.Coins(), coin));
        // Each mode advances its own stored index, and another mode value pays the coins alone.
        // The test for an empty list also keeps RandomIndexBelow from being called with 0.
        if (mode == 1 && !_levelData.empty())
            data.CurrentLevel(
                NextStoredLevel(data.CurrentLevel(), static_cast<int>(_levelData.size())));
        else if (mode == 2 && !_secondLevelData.empty())
            data.SecCurrentLevel(
                NextStoredLevel(data.SecCurrentLevel(), static_cast<int>(_secondLevelData.size())));
    });
    if (!saved)
        TellSaveFailed(
            "The level's coins and progress could not be saved, so neither was "
            "kept.");
}

// Takes the truck out of play: engine off, truck and driving controls hidden, physics off.
// StartTruck is the counterpart that brings these back.
void GameManagar::CompleteTruckFun(Collider* /*other*/) {
    StartSequence(FadeOn(0.5f));
    if (DrivecarController) DrivecarController->KillEngine();
    Hide(playertruck);
    Hide(drive_controlbtn);
    if (gameAudioSource) gameAudioSource->Stop();
    if (rb) rb->followsPhysics = false;
}

Task GameManagar::COintext() {
    // Real time rather than game time, so a game speed of 0 does not hold the labels back.
    co_await WaitReal{1};
    ShowLevelCoins();
}

// The coins were saved as the panel opened; a second later the labels show them and the
// balance counts up.
void GameManagar::ShowLevelCoins() {
    // Clearing the flag makes a second call harmless to the count, which would otherwise start
    // over.
    if (!levelCoinsToShow_) return;
    levelCoinsToShow_ = false;
    int coin = Level ? Level->coin : 0;
    if (leveltextcom) leveltextcom->text = std::to_string(coin);
    int balance = _Scripts::DataManager::Instance().Coins();
    if (totalcointextcom) totalcointextcom->text = std::to_string(balance);
    // The count starts at the level's coins, not at the old balance. For a level worth 200 and a
    // balance of 700 after payment, the label runs from 200 to 700.
    StartCount(balance, coin, totalcointextcom);
}

void GameManagar::StartCount(int targetValue, int startValue, Ref<Text> coinText) {
    StartCoinCount(countTween, coinText, static_cast<float>(startValue),
                   static_cast<float>(targetValue), 2);
}

// Coming from the pause panel the game speed is still 0 and is left so; Start sets it to 1 when
// the gameplay scene is next loaded.
void GameManagar::Homebtnfun() {
    Scenes::LoadScene(kMainMenuScene);
    FireBaseEvent("ClickHomeBtn");
    MainMenuManager::Isprofile = true;
    auto& ads = GameplayAdverts::Current();
    if (ads.PlacementPasses("home_btn")) ads.ShowInterstitialWithCountdown();
}

void GameManagar::PauseBtnffun() {
    Show(pausePanel);
    auto& ads = GameplayAdverts::Current();
    if (ads.PlacementPasses("pause_panel_btn")) ads.ShowInterstitialWithCountdown();
    FireBaseEvent("CLickPausebtn");
    // Speed 0 also holds sequences that wait in game time, such as fades and turn hints, until
    // ResumeBtnfun sets it back to 1.
    Time::SetGameSpeed(0);
}

void GameManagar::ResumeBtnfun() {
    Hide(pausePanel);
    auto& ads = GameplayAdverts::Current();
    if (ads.PlacementPasses("resume_btn")) ads.ShowInterstitialWithCountdown();
    FireBaseEvent("ClickResumebtn");
    Time::SetGameSpeed(1);
}

// Reloads the scene that is active now. The stored level is not touched, so an unfinished level is
// played again.
void GameManagar::RestartBtnFun() {
    auto& ads = GameplayAdverts::Current();
    if (ads.PlacementPasses("restart_level_btn")) ads.ShowInterstitialWithCountdown();
    Scenes::LoadScene(Scenes::ActiveSceneIndex());
}

void GameManagar::NextBtnFun() {
    StartSequence(NextBtn());
    auto& ads = GameplayAdverts::Current();
    if (ads.PlacementPasses("complete_next_btn")) ads.ShowInterstitialWithCountdown();
    FireBaseEvent("ClickNextbtn");
}

// Needs no level number: PayAndAdvance has already stored the next one, and SelectMode reads it
// after the load. The short wait is in real time.
Task GameManagar::NextBtn() {
    co_await WaitReal{0.1f};
    Scenes::LoadScene(kGameplayScene);
}

}  // namespace trundlo
