// The save record and its store.
#include "game/core/DataManager.h"
#include "tests/support/EngineTest.h"

using _Scripts::DataManager;
using _Scripts::GameData;
using namespace engine;
using testing_support::EngineTest;
using testing_support::ReadDataFile;
using testing_support::WriteDataFile;

namespace {

Json SavedJson() {
    return Json::parse(ReadDataFile("GameData.json"));
}

const char* kKeys[] = {"currentLevel",   "seccurrentlevel", "unlockLevel",      "currentMode",
                       "currentWeather", "currentPlayer",   "currentdriver",    "currentcharacter",
                       "_Coins",         "_ControlValue",   "_canShowCutScene", "playerName",
                       "playerAge",      "imageIndex",      "flagIndex",        "gander",
                       "unlockedCars",   "unlockdriver",    "unlockCharacter"};

}  // namespace

TEST_F(EngineTest, FirstRunWritesTheDefaultsWithTheStartingCoins) {
    DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.Coins(), 100);
    EXPECT_EQ(Prefs::GetInt("firstplay"), 1);
    Json saved = SavedJson();
    std::vector<std::string> keys;
    for (auto& [k, v] : saved.items()) keys.push_back(k);
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kKeys), std::end(kKeys)));
    EXPECT_EQ(saved["_Coins"], 100);
    EXPECT_EQ(saved["playerName"], "");
    EXPECT_TRUE(saved["unlockedCars"].is_array());
    EXPECT_NE(ReadDataFile("GameData.json").find("\n    \"currentLevel\": 0"), std::string::npos)
        << "pretty-printed";

    DataManager::ResetInstance();  // second start
    EXPECT_EQ(DataManager::Instance().Coins(), 100);
    EXPECT_EQ(DataManager::Instance().saveCount(), 0) << "nothing written when nothing changed";
}

TEST_F(EngineTest, StartsByStoredStateOfFileAndPreference) {
    struct Case {
        const char* name;
        bool prefsSet;
        const char* file;  // nullptr: no file
        int coins, level;
    } cases[] = {
        {"preferences cleared, file kept", false, R"({"_Coins": 40, "currentLevel": 3})", 100, 3},
        {"file deleted, preference kept", true, nullptr, 0, 0},
        {"missing keys keep defaults", true, R"({"currentLevel": 2})", 0, 2},
        {"negative balance is kept", true, R"({"_Coins": -5})", -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(DataFolder::PathOf("GameData.json"));
        Prefs::DeleteAll();
        if (c.prefsSet) Prefs::SetInt("firstplay", 1);
        if (c.file) WriteDataFile("GameData.json", c.file);
        DataManager::ResetInstance();
        EXPECT_EQ(DataManager::Instance().Coins(), c.coins);
        EXPECT_EQ(DataManager::Instance().CurrentLevel(), c.level);
    }
}

TEST_F(EngineTest, BrokenSaveIsKeptAsideAndDefaultsUsed) {
    Prefs::SetInt("firstplay", 1);
    WriteDataFile("GameData.json", R"({"_Coins": 5000, "unlockedCars": [1, 2)");
    DataManager& data = DataManager::Instance();
    EXPECT_TRUE(log.Contains("Failed to load game data: "));
    EXPECT_EQ(data.Coins(), 0);
    EXPECT_EQ(ReadDataFile("GameData.json.bad"), R"({"_Coins": 5000, "unlockedCars": [1, 2)");
    data.Coins(10);
    EXPECT_EQ(SavedJson()["_Coins"], 10);
    EXPECT_EQ(ReadDataFile("GameData.json.bad"), R"({"_Coins": 5000, "unlockedCars": [1, 2)")
        << "the player's old progress can still be recovered";
}

TEST_F(EngineTest, NonObjectSaveFailsToLoad) {
    Prefs::SetInt("firstplay", 1);
    WriteDataFile("GameData.json", "[1, 2, 3]");
    EXPECT_EQ(DataManager::Instance().Coins(), 0);
    EXPECT_TRUE(log.Contains("Failed to load game data: "));
}

TEST_F(EngineTest, WrongTypedValueKeepsItsDefaultAndTheRestLoads) {
    Prefs::SetInt("firstplay", 1);
    WriteDataFile("GameData.json",
                  R"({"_Coins": "lots", "currentLevel": 4, "unlockedCars": [1, "x", 3]})");
    DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.Coins(), 0);
    EXPECT_EQ(data.CurrentLevel(), 4);
    EXPECT_TRUE(data.IsCarUnlocked(1));
    EXPECT_TRUE(data.IsCarUnlocked(3));
    EXPECT_TRUE(log.Contains("_Coins"));
}

TEST_F(EngineTest, UnlockSetsKeepFirstUnlockOrderAndCollapseDuplicates) {
    Prefs::SetInt("firstplay", 1);
    WriteDataFile("GameData.json", R"({"unlockedCars": [3, 1, 3], "unlockdriver": null})");
    DataManager& data = DataManager::Instance();
    EXPECT_TRUE(data.IsCarUnlocked(3));
    int saves = data.saveCount();
    data.UnlockCar(1);
    EXPECT_EQ(data.saveCount(), saves) << "already unlocked: no rewrite";
    data.UnlockCar(2);
    data.UnlockDriver(2);
    EXPECT_EQ(SavedJson()["unlockedCars"], Json::parse("[3, 1, 2]"));
    EXPECT_EQ(SavedJson()["unlockdriver"], Json::parse("[2]"));
    EXPECT_FALSE(data.IsCharacterUnlocked(0)) << "the store knows nothing of free items";
}

TEST_F(EngineTest, EverySetterSavesEvenWithoutAChange) {
    DataManager& data = DataManager::Instance();
    int saves = data.saveCount();
    data.Coins(data.Coins());
    data.PlayerName("Ana");
    data.CanShowCutScene(true);
    EXPECT_EQ(data.saveCount(), saves + 3);
    EXPECT_EQ(SavedJson()["playerName"], "Ana");
    EXPECT_EQ(SavedJson()["_canShowCutScene"], true);
}

TEST_F(EngineTest, ResetGivesZeroCoinsAndKeepsTheFirstPlayFlag) {
    DataManager& data = DataManager::Instance();
    data.UnlockCar(4);
    data.ResetGameData();
    EXPECT_EQ(SavedJson()["_Coins"], 0);
    EXPECT_EQ(SavedJson()["unlockedCars"], Json::array());
    DataManager::ResetInstance();
    EXPECT_EQ(DataManager::Instance().Coins(), 0);
}

TEST_F(EngineTest, FailedSaveIsLoggedAndMemoryKeepsTheValues) {
    DataManager& data = DataManager::Instance();
    data._dataFilePath = dataDir + "/missing-folder/GameData.json";
    data.Coins(55);
    EXPECT_TRUE(log.Contains("Failed to save game data: "));
    EXPECT_EQ(data.Coins(), 55);
}
