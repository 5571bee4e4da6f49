/*
 * Feeds the menu loader shipped, missing and damaged JSON and checks that a fault costs a log line
 * and a fallback value, not the whole load. The first fixture writes files into a menu folder
 * under dataDir, loads them, then compares the result with default-constructed data and searches
 * the log for the wording. The second points the content folder at dataDir, so the real menu scene
 * has to come up on defaults. Log counts are compared exactly in places, so nothing else may log a
 * warning before a load is measured.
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
    // The base set-up runs first because the folder is built from the inherited dataDir. The
    // directory has to exist before Write is used, since an ofstream does not create missing
    // folders.
    void SetUp() override {
        EngineTest::SetUp();
        folder = dataDir + "/menu";
        std::filesystem::create_directories(folder);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // load on the next line reads the full text. Writing the same name again replaces the old
    // content.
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
    // Starts at 1 because the first truck is the free one; a later truck with price 0 would fail
    // here with its index.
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
    // A default-constructed MenuData is the yardstick, so changing a built-in default needs no
    // change in this test.
    MenuData defaults;
    EXPECT_EQ(d.trucks.size(), defaults.trucks.size());
    EXPECT_EQ(d.trucks[0].price, 0);
    EXPECT_EQ(d.levelCount, defaults.levelCount);
}

TEST_F(MenuDataTest, DamagedFieldsAreNamedAndKeepTheirPlace) {
    // One fault per entry, with a good one last to show that reading goes on: 50 on the first
    // truck is forced to 0, "lots" is no number, -3 is below zero, and 900 must arrive untouched
    // at index 3.
    Write("trucks.json", R"({"trucks": [
        {"name": "Free", "price": 50, "sprite": "a"},
        {"name": "Bad", "price": "lots", "sprite": "b"},
        {"name": "Cheap", "price": -3, "sprite": "c"},
        {"name": "Fine", "price": 900, "sprite": "d"}]})");
    Write("levels.json", R"({"mode1": {"count": 0}})");
    // The JSON is cut off mid-array, so the file fails as a whole and the seven default rewards
    // stay.
    Write("daily_rewards.json", "{\"days\": [");
    Write("intro.json", R"({"timeline": "t", "length": 4, "cameraTarget": [1, 2]})");
    MenuData d = LoadMenuData(folder);
    ASSERT_EQ(d.trucks.size(), 4u) << "unlocks are stored by position, so no truck is dropped";
    EXPECT_EQ(d.trucks[0].price, 0);
    EXPECT_TRUE(log.Contains("trucks[0].price\" must be 0"));
    EXPECT_TRUE(log.Contains("trucks[1].price\" has a value of the wrong type"));
    EXPECT_TRUE(log.Contains("trucks[2].price\" is negative"));
    // An unreadable price becomes the largest int32, not 0, which would give the truck away.
    EXPECT_EQ(d.trucks[1].price, std::numeric_limits<int32_t>::max()) << "not for sale with coins";
    EXPECT_EQ(d.trucks[3].price, 900);
    EXPECT_EQ(d.levelCount, 12);
    EXPECT_TRUE(log.Contains("mode1.count\" must be at least 1"));
    EXPECT_TRUE(log.Contains("daily_rewards.json is not valid JSON"));
    EXPECT_EQ(d.rewardCoins.size(), 7u);
    // The length is kept although cameraTarget in the same file is bad: faults are handled field
    // by field.
    EXPECT_FLOAT_EQ(d.introLength, 4);
    EXPECT_TRUE(log.Contains("\"cameraTarget\" is not a list of three numbers"));
}

TEST_F(MenuDataTest, ATruckFieldMissingOrOfTheWrongTypeIsOneLineAndItsDefault) {
    // These values must differ from the TruckEntry defaults; the "all given" row expects all three
    // comparisons with the fallback to be false.
    const std::string good =
        R"("shape": {"longNose": true, "cabHeight": 2.4, "fairing": true, "stacks": true,
                     "rearAxles": 2, "length": 8.4}, "paint": [0.1, 0.2, 0.3], "topSpeed": 27)";
    const content::TruckEntry fallback;
    struct Case {
        const char* name;
        std::string fields;  // the entry's shape, paint and top speed
        const char* line;    // the one warning it gives
        bool shapeDefault, paintDefault, speedDefault;
    };
    // Rows with "shape": {} expect the default shape too, since an empty object supplies no field.
    // A null line means that the row's own fault adds no warning.
    for (const Case& c : std::vector<Case>{
             {"all given", good, nullptr, false, false, false},
             {"no shape", R"("paint": [0.1, 0.2, 0.3], "topSpeed": 27)",
              "\"trucks[1].shape\" is missing", true, false, false},
             {"shape not an object", R"("shape": 3, "paint": [0.1, 0.2, 0.3], "topSpeed": 27)",
              "\"trucks[1].shape\" is not an object", true, false, false},
             {"no paint", R"("shape": {}, "topSpeed": 27)", "\"trucks[1].paint\" is missing", true,
              true, false},
             {"paint a name", R"("shape": {}, "paint": "red", "topSpeed": 27)",
              "\"trucks[1].paint\" is not three numbers", true, true, false},
             {"paint too bright", R"("shape": {}, "paint": [2, 0, 0], "topSpeed": 27)",
              "\"trucks[1].paint\" is not three numbers", true, true, false},
             {"speed a text", R"("shape": {}, "paint": [0.1, 0.2, 0.3], "topSpeed": "fast")",
              "\"trucks[1].topSpeed\" has a value of the wrong type", true, false, true},
             {"speed negative", R"("shape": {}, "paint": [0.1, 0.2, 0.3], "topSpeed": -4)",
              "\"trucks[1].topSpeed\" must be above 0", true, false, true},
         }) {
        SCOPED_TRACE(c.name);
        // All rows share one log, so it is emptied before each load; otherwise the exact count
        // below would include earlier rows.
        log.Clear();
        // The first truck is complete and costs 0, so it should add no warnings, and the entry
        // under test sits at index 1, as the expected messages say.
        Write("trucks.json", R"({"trucks": [{"name": "Free", "price": 0, "sprite": "a", )" + good +
                                 R"(}, {"name": "Odd", "price": 10, "sprite": "b", )" + c.fields +
                                 "}]}");
        content::MenuData d;
        // Reads just this one file. LoadMenuData would also report the other menu files, which are
        // absent from the folder, and blur the count.
        content::ReadTrucksFile(folder, d);
        ASSERT_EQ(d.trucks.size(), 2u);
        // A shape given as {} has every field missing: a line each, and the default build.
        int shapeLines = c.fields.find("\"shape\": {}") != std::string::npos ? 6 : 0;
        // For "no paint" this is 1 + 6 = 7: one line for the paint and one for each of the six
        // fields missing from {}. For "no shape" it is 1, as a missing object is reported once.
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), (c.line ? 1 : 0) + shapeLines);
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line));
        }
        const content::TruckEntry& t = d.trucks[1];
        // Compares two booleans, so a row fails both when a default is not used and when a good
        // value is lost.
        EXPECT_EQ(t.shape == fallback.shape, c.shapeDefault);
        EXPECT_EQ(t.paint == fallback.paint, c.paintDefault);
        EXPECT_EQ(t.topSpeed == fallback.topSpeed, c.speedDefault);
        EXPECT_EQ(t.price, 10) << "the rest of the entry stands";
    }
}

TEST_F(MenuDataTest, AShapeFieldOutOfRangeOrOfTheWrongTypeKeepsItsDefaultAlone) {
    Write("trucks.json", R"({"trucks": [{"name": "Free", "price": 0, "sprite": "a",
        "shape": {"longNose": "yes", "cabHeight": 9, "fairing": true, "stacks": true,
                  "rearAxles": 0, "length": 8.8},
        "paint": [0.1, 0.2, 0.3], "topSpeed": 27}]})");
    content::MenuData d;
    content::ReadTrucksFile(folder, d);
    const models::TruckShape fallback;
    const models::TruckShape& s = d.trucks[0].shape;
    EXPECT_EQ(s.longNose, fallback.longNose);
    EXPECT_EQ(s.cabHeight, fallback.cabHeight);
    EXPECT_EQ(s.rearAxles, fallback.rearAxles);
    EXPECT_TRUE(s.fairing && s.stacks);
    EXPECT_FLOAT_EQ(s.length, 8.8f);
    // One warning each for the text in longNose, the cabHeight of 9 and the rearAxles of 0; the
    // three good fields add none.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("\"trucks[0].shape.longNose\" has a value of the wrong type"));
    EXPECT_TRUE(log.Contains("\"trucks[0].shape.cabHeight\" is out of range"));
    EXPECT_TRUE(log.Contains("\"trucks[0].shape.rearAxles\" is out of range"));
}

}  // namespace

namespace {

class MenuSceneTest : public testing_support::EngineTest {
  protected:
    // The environment variable and the static Isprofile outlive a test, so both are put back here,
    // or later tests in the same process would load from the wrong folder.
    void TearDown() override {
        unsetenv("TRUNDLO_CONTENT_DIR");
        trundlo::MainMenuManager::Isprofile = false;
        EngineTest::TearDown();
    }
};

TEST_F(MenuSceneTest, WithoutItsDataFilesTheMenuComesUpOnTheDefaults) {
    setenv("TRUNDLO_CONTENT_DIR", dataDir.c_str(), 1);  // a folder with no data/menu in it
    // Set before the scene loads, so that the menu starts with the main panel live, as asserted
    // below.
    trundlo::MainMenuManager::Isprofile = true;
    content::RegisterScenes();
    engine::World::Get().LoadSceneNow(1);
    Step();
    // A lower bound, so further unreadable files may be reported without breaking the test.
    EXPECT_GE(log.Count("cannot be read"), 7);
    engine::Node* main = engine::World::Get().FindByPath("MenuCanvas/MainPanel");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isLive());
    ASSERT_NE(engine::World::Get().FindByPath("MenuCanvas/GaragePanel/Truck0"), nullptr);
    EXPECT_NE(engine::World::Get().FindByPath("MenuCanvas/LevelPanel/Level12"), nullptr);
    // Click must report success, and the garage's select button must then be live, so the menu
    // works on defaults and is not merely built.
    EXPECT_TRUE(engine::World::Get()
                    .FindByPath("MenuCanvas/MainPanel/PlayBtn")
                    ->Get<engine::Button>()
                    ->Click());
    EXPECT_TRUE(engine::World::Get().FindByPath("MenuCanvas/GaragePanel/SelectBtn")->isLive());
}

}  // namespace
