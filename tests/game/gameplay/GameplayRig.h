#pragma once
// A small gameplay scene built by hand: the controller with its panels, sounds and cameras,
// a walker, one truck template and level templates whose shape each test picks.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/DataManager.h"
#include "game/gameplay/GameManagar.h"
#include "game/gameplay/GameplayAdverts.h"
#include "tests/support/EngineTest.h"

namespace gameplay_test {

// Records what the gameplay code asks of the advertising layer and analytics; a placement
// passes only when its key is in `allowed`.
struct RecordingAdverts : trundlo::GameplayAdverts {
    std::set<std::string, std::less<>> allowed;
    std::vector<std::string> checks, calls, events;
    Callback reward, failed;
    int notices = 0;

    bool PlacementPasses(std::string_view key) override {
        checks.emplace_back(key);
        return allowed.count(key) > 0;
    }
    void ShowBanner(int index) override { calls.push_back("banner " + std::to_string(index)); }
    void ShowInterstitial() override { calls.push_back("interstitial"); }
    void ShowInterstitialWithCountdown() override {
        calls.push_back("interstitial with countdown");
    }
    void ShowRewarded(Callback r, Callback f) override {
        calls.push_back("rewarded");
        reward = std::move(r);
        failed = std::move(f);
    }
    void NoticeNoAdvert() override { notices++; }
    void LogEvent(const std::string& name) override { events.push_back(name); }
    int Count(const std::string& call) const;
    bool Logged(const std::string& event) const;
};

struct LevelShape {
    std::optional<float> intro, outro;
    int coin = 100;
    int levelno = 1;
    int musicIndex = 1;
    int checkpoints = 0;
    engine::Vector3 characterSpawn{0, 0, 0};
    engine::Vector3 truckSpawn{5, 0, 6};
};

class GameplayTest : public testing_support::EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the scene with the given levels of the stored mode (set the store first); the
    // controller starts on the next step.
    trundlo::GameManagar& Build(std::vector<LevelShape> modeOne,
                                std::vector<LevelShape> modeTwo = {});
    // Stores the menu's choices as the menu would.
    void Choose(int mode, int level, int truck = 0);
    // Builds, steps one frame, and returns the controller.
    trundlo::GameManagar& Run(std::vector<LevelShape> modeOne,
                              std::vector<LevelShape> modeTwo = {});

    // A trigger volume of the level's kind at a position, touched by whoever gets there.
    engine::Node* Trigger(const std::string& tag, engine::Vector3 at,
                          engine::Vector3 size = {4, 4, 4});
    // Touches a trigger with the truck (or the walker): moves the body into it and steps.
    void Touch(engine::Node* body, engine::Node* trigger);
    engine::Node* Truck() const { return gm->playertruck.get(); }
    int CountObjects(const std::string& namePrefix) const;

    RecordingAdverts adverts;
    trundlo::GameManagar* gm = nullptr;
    engine::Node* walker = nullptr;
    engine::Text* totalCoins = nullptr;
};

}  // namespace gameplay_test
