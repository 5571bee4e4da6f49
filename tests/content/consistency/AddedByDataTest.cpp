// A truck or a level is added by its data alone: a content folder whose trucks.json has a
// seventh entry and whose levels.json counts one more level of each mode shows them in the
// menu and builds them in a run, with no list or count in the code to change.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "content/gameplay/LevelCatalog.h"
#include "content/scenes/Scenes.h"
#include "game/core/DataManager.h"
#include "game/core/LevelChoice.h"
#include "game/gameplay/GameManagar.h"
#include "game/menu/MainMenuManager.h"
#include "platform/engine/Json.h"
#include "platform/vehicle/CarController.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Works on a copy of the shipped data and levels: SetUp edits the copy's JSON, adds the two level
// files the new counts call for, and points an environment variable at it before registering the
// scenes, so the real loaders and scene builders read the edited content. One test then looks for
// the additions in the menu's node tree; the other picks them through DataManager, loads the
// gameplay scene and inspects what GameManagar holds. The variable and the static Isprofile flag
// outlive a test, so TearDown resets both.
class AddedByDataTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content = dataDir + "/content";
        // Here the name is a macro for the shipped folder; the quoted name given to setenv below
        // is an environment variable.
        const fs::path shipped = TRUNDLO_CONTENT_DIR;
        fs::create_directories(content);
        // With no overwrite option, copy throws on a target file that exists, so dataDir must not
        // hold an earlier copy.
        fs::copy(shipped / "data", content + "/data", fs::copy_options::recursive);
        fs::copy(shipped / "levels", content + "/levels", fs::copy_options::recursive);

        Json trucks = ReadJson("data/menu/trucks.json");
        trucks["trucks"].push_back(ParseJson(R"({
            "name": "Long Haul", "price": 9000, "sprite": "truck_long_haul",
            "shape": {"longNose": true, "cabHeight": 2.8, "fairing": true, "stacks": true,
                      "rearAxles": 3, "length": 9.6},
            "paint": [0.4, 0.1, 0.6], "topSpeed": 31})"));
        WriteJson("data/menu/trucks.json", trucks);
        Json levels = ReadJson("data/menu/levels.json");
        // Level files are numbered from 0, so a count of 13 needs level_12 and a count of 7 needs
        // level_06; the copies below supply them.
        levels["mode1"]["count"] = 13;
        levels["mode2"]["count"] = 7;
        WriteJson("data/menu/levels.json", levels);
        fs::copy_file(content + "/levels/mode1/level_11.json",
                      content + "/levels/mode1/level_12.json");
        fs::copy_file(content + "/levels/mode2/level_05.json",
                      content + "/levels/mode2/level_06.json");

        setenv("TRUNDLO_CONTENT_DIR", content.c_str(), 1);
        content::RegisterScenes();
    }
    void TearDown() override {
        unsetenv("TRUNDLO_CONTENT_DIR");
        trundlo::MainMenuManager::Isprofile = false;
        EngineTest::TearDown();
    }
    Json ReadJson(const std::string& relative) {
        std::ifstream in(content + "/" + relative);
        return ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it back.
    void WriteJson(const std::string& relative, const Json& json) {
        std::ofstream(content + "/" + relative) << json.dump(2);
    }
    std::string content;
};

TEST_F(AddedByDataTest, TheMenuShowsTheSeventhTruckAndTheThirteenthLevel) {
    trundlo::MainMenuManager::Isprofile = true;
    World::Get().LoadSceneNow(1);
    Step();
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
    EXPECT_NE(World::Get().FindByPath("MenuCanvas/GaragePanel/Truck6"), nullptr);
    Node* manager = World::Get().FindByPath("MenuManager");
    ASSERT_NE(manager, nullptr);
    const auto& garage = manager->Get<trundlo::MainMenuManager>()->truck;
    ASSERT_EQ(garage.size(), 7u);
    EXPECT_EQ(garage[6].planePrice, 9000);
    // Level nodes count from 1 and truck nodes from 0: the thirteenth level is Level13, the
    // seventh truck Truck6.
    EXPECT_NE(World::Get().FindByPath("MenuCanvas/LevelPanel/Level13"), nullptr);
}

TEST_F(AddedByDataTest, ARunDrivesTheSeventhTruckInTheAddedLevelOfEachMode) {
    auto& data = _Scripts::DataManager::Instance();
    data.CurrentPlayer(6);
    // Mode, index of its last level, and level count: the index is one less than the count.
    for (auto [mode, level, count] : {std::tuple{1, 12, 13}, std::tuple{2, 6, 7}}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        _Scripts::ChooseLevel(data, mode, level);
        World::Get().LoadSceneNow(2);
        Step();
        auto* gm = trundlo::GameManagar::Instance.get();
        ASSERT_NE(gm, nullptr);
        EXPECT_EQ(gm->PlayerTruck.size(), 7u);
        EXPECT_EQ(static_cast<int>((mode == 1 ? gm->_levelData : gm->_secondLevelData).size()),
                  count);
        ASSERT_NE(gm->levelData.get(), nullptr);
        EXPECT_EQ(gm->levelData->name,
                  "Level" + std::to_string(mode) + "_" + std::to_string(level) + "(Clone)");
        ASSERT_NE(gm->playertruck.get(), nullptr);
        EXPECT_EQ(gm->playertruck->name, "Truck_LongHaul(Clone)");
        EXPECT_EQ(gm->playertruck->Get<vehicle::CarController>()->maxSpeed, 31);
        // Names go into a set, so shapes that share a wheel's name count once: 1 front and 3 rear
        // axles with 2 wheels each make 8.
        std::set<std::string> wheels;
        for (MeshShape* s : gm->playertruck->FindAllInChildren<MeshShape>(true))
            if (s->node()->name.rfind("Wheel", 0) == 0) wheels.insert(s->node()->name);
        EXPECT_EQ(wheels.size(), 8u) << "a front axle and the three rear axles it asks for";
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    }
}

}  // namespace
