// Mode, weather and level choice, the level grid, and the load of the gameplay scene.
#include "game/ads/AdKeys.h"
#include "game/core/Scenes.h"
#include "game/menu/MainMenuManager.h"

namespace trundlo {

using namespace engine;

namespace {
// Blends the scale frame by frame over 0.2 s of game time, ending exactly on `to`.
Task ScaleOnce(Ref<Node> image, Vector3 from, Vector3 to) {
    const float length = 0.2f;
    // The first pass has elapsed at 0 and so draws exactly from. With frames of 0.1 s the passes
    // draw 0 and 0.5 of the way, then the loop ends and the last line sets to.
    for (float elapsed = 0; elapsed < length;) {
        // The node can be destroyed while the coroutine waits for the next frame, so the reference
        // is tested again on every pass and once more after the loop.
        if (!image) co_return;
        image->transform().SetLocalScale(Vector3::Lerp(from, to, math::Clamp01(elapsed / length)));
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    if (image) image->transform().SetLocalScale(to);
}
}  // namespace

// Modes count from 1 but the highlights from 0: mode 1 marks entry 0 and mode 2 marks entry 1. The
// stored value stays 1-based, which is what Modeplaybtn and Modeselect compare against.
void MainMenuManager::Mode(int index) {
    HideEach(highlightImg);
    SetShown(At(highlightImg, index - 1), true);
    Data().CurrentMode(index);
    SetShown(modepalybtn, true);
}

void MainMenuManager::Modeplaybtn() {
    // Both modes go on to the weather panel, and Modeselect splits them afterwards. Any other
    // stored value leaves the panels alone, though the sound, the advert request and the last
    // event still run.
    int mode = Data().CurrentMode();
    if (mode == 2) {
        SetShown(weatherSelectionPanel, true);
        SetShown(ModeSelectionPanel, false);
        FireBaseEvent("SecondMode");
        SetShown(modepalybtn, false);
    } else if (mode == 1) {
        SetShown(weatherSelectionPanel, true);
        SetShown(ModeSelectionPanel, false);
        // Only mode 1 goes on to the level panel, so the grid is brought up to date here, before
        // the player can reach it.
        LevelUnlock();
        FireBaseEvent("ClickModeBtn");
        SetShown(modepalybtn, false);
    }
    Audioclip(0);
    InterstitialLoadingAd(AdKeys::ModeNextBtn);
    FireBaseEvent("ClickModeBtn");
}

void MainMenuManager::WeatherIndex(int index) {
    HideEach(weatherhighlightImg);
    SetShown(At(weatherhighlightImg, index), true);
    Data().CurrentWeather(index);
    SetShown(weatherPlaybtn, true);
    FireBaseEvent("selectweather");
    Audioclip(0);
}

void MainMenuManager::Modeselect() {
    // Mode 1 still needs a level, so it opens that panel. Mode 2 has no level step: it shows the
    // splash and starts the load directly.
    int mode = Data().CurrentMode();
    if (mode == 1) {
        SetShown(levelSelectionPanel, true);
        SetShown(weatherSelectionPanel, false);
        SetShown(weatherPlaybtn, false);
        Audioclip(0);
    } else if (mode == 2) {
        SetShown(splashPanel, true);
        StartSequence("GamePlayScen", GamePlayScen());
        SetShown(weatherPlaybtn, false);
        Audioclip(0);
    }
    InterstitialLoadingAd(AdKeys::WeatherNextBtn);
}

void MainMenuManager::Level(int level) {
    Data().CurrentLevel(level);
    SetShown(levelplaybtn, true);
}

void MainMenuManager::LevelPlaybtn() {
    SetShown(levelSelectionPanel, false);
    SetShown(splashPanel, true);
    Audioclip(0);
    InterstitialLoadingAd(AdKeys::LevelNextBtn);
    // The load is only started here and finishes later, so the lines after it run while the splash
    // is up.
    StartSequence("GamePlayScen", GamePlayScen());
    FireBaseEvent("ClickLevelBtn");
    SetShown(levelplaybtn, false);
}

Task MainMenuManager::GamePlayScen() {
    // Gives the splash three real seconds on screen before the scene is replaced. LevelPlaybtn and
    // Modeselect both rely on this wait and show the splash themselves.
    co_await WaitReal{3};
    Scenes::LoadScene(kGameplayScene);
}

void MainMenuManager::LevelUnlock() {
    // The unlocked level is only ever raised here: with 3 unlocked, a current level of 5 makes it
    // 5, while a current level of 1 leaves it at 3.
    if (Data().CurrentLevel() > Data().UnlcokLevel()) Data().UnlcokLevel(Data().CurrentLevel());
    int u = Data().UnlcokLevel();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        trundlo::Level& level = levels[static_cast<std::size_t>(i)];
        // u is the index of the level to play next. With u = 2, entries 0 and 1 show as complete,
        // entry 2 is highlighted and playable, and entry 3 onwards is locked. If u is past the end
        // of the list, every entry is complete and none is highlighted.
        bool next = i == u;
        // Completed levels stay open for replay, so the test is i <= u and not i == u.
        if (level.Button) level.Button->interactable = i <= u;
        SetShown(level.highlight, next);
        if (level.icon)
            level.icon->sprite = i < u  ? level.CompleteSprite
                                 : next ? level.PlaySprite
                                        : level.LockSprite;
        if (next && level.highlight) StartSequence(PlaySelectAnimation(level.highlight));
    }
}

Task MainMenuManager::PlaySelectAnimation(Ref<Node> selectImage) {
    // The starting scale is read from the node, so the pulse works for any size set in the scene:
    // a scale of 1 grows to 1.2 and returns to 1, about 0.4 s in all.
    const Vector3 original = selectImage->transform().localScale();
    const Vector3 enlarged = original * 1.2f;
    co_await ScaleOnce(selectImage, original, enlarged);
    co_await ScaleOnce(selectImage, enlarged, original);
}

}  // namespace trundlo
