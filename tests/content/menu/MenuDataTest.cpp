/*
 * Exercises loading of the menu content from JSON, and the menu scene built on it, when the files
 * are whole, missing or damaged. One fixture hands a folder to LoadMenuData and compares the
 * returned MenuData with the warnings caught in the engine fixture's log. The other points an
 * environment variable at a folder without menu data, registers the scenes, loads scene 1 and
 * looks nodes up by path. Loading is expected to log a problem and fall back to a default, not to
 * fail.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content/menu/MenuData.h"
#include "content/scenes/Scenes.h"
#include "game/menu/MainMenuManager.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using content::LoadMenuData;
using content::MenuData;
using testing_support::EngineTest;

class MenuDataTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The folder starts empty, so a file that a test does not write counts as missing.
        folder = dataDir + "/menu";
        std::filesystem::create_directories(folder);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder + "/" + name) << text;
    }
    std::string folder;
};

TEST_F(MenuDataTest, TheShippedFilesLoadWithoutAWarning) {
    MenuData d = LoadMenuData(std::string(content::ContentDir()) + "/data/menu");
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
    ASSERT_GE(d.trucks.size(), 6u);
    EXPECT_EQ(d.trucks[0].price, 0);
    for (std::size_t i = 1; i < d.trucks.size(); ++i) EXPECT_GT(d.trucks[i].price, 0) << i;
    EXPECT_EQ(d.drivers.size(), 4u);
    EXPECT_EQ(d.characters.size(), 4u);
    EXPECT_EQ(d.levelCount, 12);
    EXPECT_EQ(d.rewardCoins.size(), 7u);
    EXPECT_FALSE(d.avatars.empty());
    EXPECT_FALSE(d.flags.empty());
    EXPECT_GT(d.introLength, 0);
}

TEST_F(MenuDataTest, MissingFilesAreReportedWithTheirPathAndTheDefaultsServe) {
    MenuData d = LoadMenuData(folder);
    EXPECT_EQ(log.Count(folder + "/trucks.json"), 1);
    EXPECT_EQ(log.Count(folder + "/intro.json"), 1);
    MenuData defaults;
    EXPECT_EQ(d.trucks.size(), defaults.trucks.size());
    EXPECT_EQ(d.trucks[0].price, 0);
    EXPECT_EQ(d.levelCount, defaults.levelCount);
}

TEST_F(MenuDataTest, DamagedFieldsAreNamedAndKeepTheirPlace) {
    // Each entry takes its own path: the first truck's 50 is forced to 0, "lots" has the wrong
    // type, -3 is negative, and 900 is kept, which shows that one bad entry does not spoil its
    // neighbours.
    Write("trucks.json", R"({"trucks": [
        {"name": "Free", "price": 50, "sprite": "a"},
        {"name": "Bad", "price": "lots", "sprite": "b"},
        {"name": "Cheap", "price": -3, "sprite": "c"},
        {"name": "Fine", "price": 900, "sprite": "d"}]})");
    Write("levels.json", R"({"mode1": {"count": 0}})");
    // The array is cut off, so the whole file fails to parse and all seven default rewards stand
    // in for it.
    Write("daily_rewards.json", "{\"days\": [");
    // Only the camera target is damaged; the length of 4 beside it must still be used.
    Write("intro.json", R"({"timeline": "t", "length": 4, "cameraTarget": [1, 2]})");
    MenuData d = LoadMenuData(folder);
    ASSERT_EQ(d.trucks.size(), 4u) << "unlocks are stored by position, so no truck is dropped";
    EXPECT_EQ(d.trucks[0].price, 0);
    EXPECT_TRUE(log.Contains("trucks[0].price\" must be 0"));
    EXPECT_TRUE(log.Contains("trucks[1].price\" has a value of the wrong type"));
    EXPECT_TRUE(log.Contains("trucks[2].price\" is negative"));
    EXPECT_EQ(d.trucks[1].price, std::numeric_limits<int32_t>::max()) << "not for sale with coins";
    EXPECT_EQ(d.trucks[3].price, 900);
    EXPECT_EQ(d.levelCount, 12);
    EXPECT_TRUE(log.Contains("mode1.count\" must be at least 1"));
    EXPECT_TRUE(log.Contains("daily_rewards.json is not valid JSON"));
    EXPECT_EQ(d.rewardCoins.size(), 7u);
    EXPECT_FLOAT_EQ(d.introLength, 4);
    EXPECT_TRUE(log.Contains("\"cameraTarget\" is not a list of three numbers"));
}

}  // namespace

namespace {

class MenuSceneTest : public testing_support::EngineTest {
  protected:
    void TearDown() override {
        // The variable and the static flag belong to the process, not the fixture, so they would
        // leak into later tests if left set.
        unsetenv("TRUNDLO_CONTENT_DIR");
        trundlo::MainMenuManager::Isprofile = false;
        EngineTest::TearDown();
    }
};

TEST_F(MenuSceneTest, WithoutItsDataFilesTheMenuComesUpOnTheDefaults) {
    setenv("TRUNDLO_CONTENT_DIR", dataDir.c_str(), 1);  // a folder with no data/menu in it
    trundlo::MainMenuManager::Isprofile = true;
    content::RegisterScenes();
    engine::World::Get().LoadSceneNow(1);
    Step();
    // A lower bound, so further unreadable files do not break the test.
    EXPECT_GE(log.Count("cannot be read"), 7);
    engine::Node* main = engine::World::Get().FindByPath("MenuCanvas/MainPanel");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isLive());
    ASSERT_NE(engine::World::Get().FindByPath("MenuCanvas/GaragePanel/Truck0"), nullptr);
    EXPECT_NE(engine::World::Get().FindByPath("MenuCanvas/LevelPanel/Level12"), nullptr);
    EXPECT_TRUE(engine::World::Get()
                    .FindByPath("MenuCanvas/MainPanel/PlayBtn")
                    ->Get<engine::Button>()
                    ->Click());
    // Play leads to the garage panel, where a truck is selected.
    EXPECT_TRUE(engine::World::Get().FindByPath("MenuCanvas/GaragePanel/SelectBtn")->isLive());
}

}  // namespace
