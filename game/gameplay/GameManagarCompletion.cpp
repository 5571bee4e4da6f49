// The goal, the coin payment with its count-up, and the buttons of the win and pause panels.
#include <random>

#include "game/core/DataManager.h"
#include "game/core/SceneRefs.h"
#include "game/core/Scenes.h"
#include "game/gameplay/GameManagar.h"
#include "game/gameplay/GameplayAdverts.h"
#include "game/menu/MainMenuManager.h"
#include "game/ui/CoinCountUp.h"

namespace trundlo {

using namespace engine;

namespace {

int RandomIndexBelow(int n) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

// The advance after the last level picks any level of the mode, the last one included.
int NextStoredLevel(int stored, int levelCount) {
    if (stored < levelCount - 1) return stored + 1;
    return RandomIndexBelow(levelCount);
}

}  // namespace

void GameManagar::LevelComplete(Collider& other) {
    StartSequence(CompletionSequence(Ref<Collider>(&other)));
}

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
    levelCoinsOwed_ = true;
    StartSequence(COintext());
    AdvanceStoredLevel();
}

void GameManagar::AdvanceStoredLevel() {
    auto& data = _Scripts::DataManager::Instance();
    if (mode == 1 && !_levelData.empty())
        data.CurrentLevel(
            NextStoredLevel(data.CurrentLevel(), static_cast<int>(_levelData.size())));
    else if (mode == 2 && !_secondLevelData.empty())
        data.SecCurrentLevel(
            NextStoredLevel(data.SecCurrentLevel(), static_cast<int>(_secondLevelData.size())));
}

void GameManagar::CompleteTruckFun(Collider* /*other*/) {
    StartSequence(FadeOn(0.5f));
    if (DrivecarController) DrivecarController->KillEngine();
    Hide(playertruck);
    Hide(drive_controlbtn);
    if (gameAudioSource) gameAudioSource->Stop();
    if (rb) rb->followsPhysics = false;
}

Task GameManagar::COintext() {
    co_await WaitReal{1};
    PayLevelCoins();
}

// Paid once: by the payment a second after the win panel, or earlier by a button of the
// panel that leaves the scene, whose load would end that wait and lose the coins.
void GameManagar::PayLevelCoins() {
    if (!levelCoinsOwed_) return;
    levelCoinsOwed_ = false;
    int coin = Level ? Level->coin : 0;
    if (leveltextcom) leveltextcom->text = std::to_string(coin);
    auto& data = _Scripts::DataManager::Instance();
    data.Coins(data.Coins() + coin);
    if (totalcointextcom) totalcointextcom->text = std::to_string(data.Coins());
    StartCount(data.Coins(), coin, totalcointextcom);
}

void GameManagar::StartCount(int targetValue, int startValue, Ref<Text> coinText) {
    StartCoinCount(countTween, coinText, static_cast<float>(startValue),
                   static_cast<float>(targetValue), 2);
}

void GameManagar::Homebtnfun() {
    PayLevelCoins();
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
    Time::SetTimeScale(0);
}

void GameManagar::ResumeBtnfun() {
    Hide(pausePanel);
    auto& ads = GameplayAdverts::Current();
    if (ads.PlacementPasses("resume_btn")) ads.ShowInterstitialWithCountdown();
    FireBaseEvent("ClickResumebtn");
    Time::SetTimeScale(1);
}

void GameManagar::RestartBtnFun() {
    PayLevelCoins();
    auto& ads = GameplayAdverts::Current();
    if (ads.PlacementPasses("restart_level_btn")) ads.ShowInterstitialWithCountdown();
    Scenes::LoadScene(Scenes::ActiveSceneIndex());
}

void GameManagar::NextBtnFun() {
    PayLevelCoins();
    StartSequence(NextBtn());
    auto& ads = GameplayAdverts::Current();
    if (ads.PlacementPasses("complete_next_btn")) ads.ShowInterstitialWithCountdown();
    FireBaseEvent("ClickNextbtn");
}

Task GameManagar::NextBtn() {
    co_await WaitReal{0.1f};
    Scenes::LoadScene(kGameplayScene);
}

}  // namespace trundlo
