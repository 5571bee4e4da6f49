#pragma once
// A menu controller with plain objects for its panels, a click source, and optional
// doubles of the ad gate and the analytics service.
#include <string>
#include <vector>

#include "game/ads/RemoteHandlingAds.h"
#include "game/core/DataManager.h"
#include "game/menu/MainMenuManager.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class MenuTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // An object, active or not, under `parent` if given.
    engine::Node* Obj(const std::string& name, bool active = false, engine::Node* parent = nullptr);
    // Fills every panel, camera and effect the navigation touches with a plain object.
    void AddPanels();
    // Adds `count` trucks priced by `prices` (truck 0 free), each with a model and a highlight.
    void AddTrucks(const std::vector<int>& prices);
    void AddItems(int drivers, int characters);
    void AddLevels(int count);
    // Runs the menu's start (the first frame).
    void StartMenu();

    // A gate that allows (or refuses) every placement, with no cooldown, and its notice.
    void InstallGate(bool allow);
    // Analytics switched on; events() lists the names sent since.
    void InstallAnalytics();
    std::vector<std::string> events() const;

    _Scripts::DataManager& data() { return _Scripts::DataManager::Instance(); }
    int clicks() const;

    engine::Node* host = nullptr;
    trundlo::MainMenuManager* menu = nullptr;
    engine::AudioSource* audio = nullptr;
    trundlo::RemoteHandlingAds* gate = nullptr;
    engine::Node* notice = nullptr;
};

}  // namespace testing_support
