// The save record and its store.
#include <filesystem>

#include "game/core/DataManager.h"
#include "game/core/PendingPayment.h"
#include "tests/support/EngineTest.h"

using _Scripts::DataManager;
using _Scripts::GameData;
using namespace engine;
using testing_support::EngineTest;
using testing_support::ReadDataFile;
using testing_support::WriteDataFile;

namespace {

// Parses the file on disk and not the record in memory, so a check through it shows that a save
// was really written.
Json SavedJson() {
    return Json::parse(ReadDataFile("GameData.json"));
}

// The order counts: the first-run test compares this list with the file's keys as they are
// iterated. The odd spellings are the stored names, so a corrected one would no longer match.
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

    // Dropping the instance makes the next Instance() load from the files as a restart would. The
    // new object counts its own saves, hence the 0 below.
    DataManager::ResetInstance();  // second start
    EXPECT_EQ(DataManager::Instance().Coins(), 100);
    EXPECT_EQ(DataManager::Instance().saveCount(), 0) << "nothing written when nothing changed";
}

// The 100 coins are given when both the preference and the file are absent. The preference without
// a file gives 0, so deleting the save does not earn the grant again. A loaded balance is held to
// 0..2000000000: -5 becomes 0 and 2147483647 becomes 2000000000.
TEST_F(EngineTest, StartsByStoredStateOfFileAndPreference) {
    struct Case {
        const char* name;
        bool prefsSet;
        const char* file;  // nullptr: no file
        int coins, level;
    } cases[] = {
        // A save beside lost preferences keeps its balance: the first-run grant never lowers it.
        {"preferences cleared, file kept", false, R"({"_Coins": 5000, "currentLevel": 3})", 5000,
         3},
        {"first run, no file", false, nullptr, 100, 0},
        {"file deleted, preference kept", true, nullptr, 0, 0},
        {"missing keys keep defaults", true, R"({"currentLevel": 2})", 0, 2},
        {"negative balance is held at 0", true, R"({"_Coins": -5})", 0, 0},
        {"balance over the range is held at its top", true, R"({"_Coins": 2147483647})",
         2'000'000'000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(DataFolder::PathOf("GameData.json"));
        Prefs::DeleteAll();
        if (c.prefsSet) Prefs::SetInt("firstplay", 1);
        Prefs::Save();
        if (c.file) WriteDataFile("GameData.json", c.file);
        DataManager::ResetInstance();
        EXPECT_EQ(DataManager::Instance().Coins(), c.coins);
        EXPECT_EQ(DataManager::Instance().CurrentLevel(), c.level);
    }
}

// The text breaks off inside an array, so nothing of it is used, not even the 5000 before the
// break. With "firstplay" set the defaults mean 0 coins, not 100.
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

// A bad value costs just itself: "_Coins" as text falls back to 0 and the "x" in the list is
// skipped, while level 4 and cars 1 and 3 still load.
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

// Loading [3, 1, 3] keeps 3 and 1 in the order first seen, and null is taken as an empty list. Car
// 2 is then appended; a sorted set would write [1, 2, 3] instead.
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

// Unlike unlocking a car that is already unlocked, a setter writes without comparing: putting back
// the same balance still counts as one of the three saves.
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
    // The reset leaves "firstplay" set, so this start is not a first run and the balance stays 0
    // instead of 100.
    DataManager::ResetInstance();
    EXPECT_EQ(DataManager::Instance().Coins(), 0);
}

TEST_F(EngineTest, FailedSaveIsLoggedAndMemoryKeepsTheValues) {
    DataManager& data = DataManager::Instance();
    // The folder does not exist, so the write fails. A plain setter still keeps 55 in memory,
    // whereas a failed Commit, UnlockDriver or AddCoins takes its change back.
    data._dataFilePath = dataDir + "/missing-folder/GameData.json";
    data.Coins(55);
    EXPECT_TRUE(log.Contains("Failed to save game data: "));
    EXPECT_EQ(data.Coins(), 55);
}

// Inside Commit the setters hold back their own saves and one save follows for all, so three
// changes raise the count by 1. If that save fails, the record returns to its state before the
// call and Commit gives false.
TEST_F(EngineTest, ACommitWritesItsChangesOnceAndAFailedOneGivesNothing) {
    DataManager& data = DataManager::Instance();
    data.Coins(500);
    int saves = data.saveCount();
    EXPECT_TRUE(data.Commit([&] {
        data.Coins(200);
        data.UnlockCar(3);
        data.CurrentLevel(2);
    }));
    EXPECT_EQ(data.saveCount(), saves + 1);
    EXPECT_EQ(SavedJson()["_Coins"], 200);
    EXPECT_EQ(SavedJson()["unlockedCars"], Json::parse("[3]"));
    std::string before = ReadDataFile("GameData.json");
    {
        // Writes are blocked for this scope alone; it has to close before PlayerName below, whose
        // save must succeed.
        testing_support::BlockedWrites full("GameData.json");
        EXPECT_FALSE(data.Commit([&] {
            data.Coins(0);
            data.UnlockCar(4);
        }));
        EXPECT_FALSE(data.UnlockDriver(1));
        EXPECT_FALSE(data.AddCoins(50));
    }
    EXPECT_EQ(data.Coins(), 200) << "what was not stored was not given";
    EXPECT_FALSE(data.IsCarUnlocked(4));
    EXPECT_FALSE(data.IsDriverUnlocked(1));
    EXPECT_TRUE(data.IsCarUnlocked(3));
    EXPECT_EQ(ReadDataFile("GameData.json"), before);
    data.PlayerName("Ana");  // a later save stores nothing of the failed ones
    EXPECT_EQ(SavedJson()["_Coins"], 200);
    EXPECT_EQ(SavedJson()["unlockedCars"], Json::parse("[3]"));
}

// The bounds belong to the range: 1999999900 + 100 is exactly 2000000000 and gives no warning,
// while 1999999990 + 100 is cut to 2000000000 with one. 2000000000 + 2000000000 does not fit a
// 32-bit int, so the sum must not be formed in one before it is held.
TEST_F(EngineTest, CoinsAreHeldToTheRecordsRangeWithOneWarning) {
    struct Case {
        int balance, amount, expected;
        bool warns;
    } cases[] = {
        {1'999'999'990, 100, 2'000'000'000, true},
        {2'000'000'000, 2'000'000'000, 2'000'000'000, true},
        {50, -80, 0, true},
        {0, -2'000'000'000, 0, true},
        {150, -150, 0, false},
        {1'999'999'900, 100, 2'000'000'000, false},
    };
    DataManager& data = DataManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.amount));
        data.Coins(c.balance);
        log.lines.clear();
        // True means the result was saved, not that the full amount was added.
        EXPECT_TRUE(data.AddCoins(c.amount));
        EXPECT_EQ(data.Coins(), c.expected);
        EXPECT_EQ(SavedJson()["_Coins"], c.expected);
        EXPECT_EQ(log.Count("outside 0..2000000000"), c.warns ? 1 : 0);
    }
}

// The first three texts yield no "firstplay" at all, the last three one of the wrong type, which
// is logged. Either way the existing save keeps its 5000 and the flag is stored anew.
TEST_F(EngineTest, LostOrOddFirstPlayNeverLowersASavedBalance) {
    struct Case {
        const char* name;
        const char* prefs;
        bool warns;  // "firstplay" of the wrong type
    } cases[] = {
        {"truncated preferences", R"({"firstpl)", false},
        {"preferences holding an array", "[1]", false},
        {"junk", "\x01\x02garbage", false},
        {"firstplay as text", R"({"firstplay": "1"})", true},
        {"firstplay as a float", R"({"firstplay": 1.0})", true},
        {"firstplay as a boolean", R"({"firstplay": true})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        DataFolder::Set(dataDir);
        WriteDataFile("prefs.json", c.prefs);
        WriteDataFile("GameData.json", R"({"_Coins": 5000, "unlockedCars": [2]})");
        // The preferences file was written directly, so Prefs has to read it again before the new
        // instance asks for "firstplay".
        Prefs::Reload();
        log.lines.clear();
        DataManager::ResetInstance();
        EXPECT_EQ(DataManager::Instance().Coins(), 5000);
        EXPECT_TRUE(DataManager::Instance().IsCarUnlocked(2));
        EXPECT_EQ(SavedJson()["_Coins"], 5000);
        EXPECT_EQ(log.Contains("\"firstplay\" is not an integer"), c.warns);
        Prefs::Reload();
        EXPECT_TRUE(Prefs::HasKey("firstplay")) << "the first run is marked done on disk";
        EXPECT_FALSE(DataFolder::Exists(DataFolder::PathOf("GameData.json.bad")));
    }
}

// The load succeeds in part, with the text "5000" refused as a balance, so without the copy the
// next save would wipe out the old value for good.
TEST_F(EngineTest, PartlyValidSaveIsCopiedAsideBeforeItsBadKeyIsReset) {
    Prefs::SetInt("firstplay", 1);
    Prefs::Save();
    const char* original = R"({"_Coins": "5000", "currentLevel": 4})";
    WriteDataFile("GameData.json", original);
    DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.CurrentLevel(), 4);
    data.Coins(1);
    EXPECT_EQ(ReadDataFile("GameData.json.bad"), original) << "what the player had is kept";
    EXPECT_EQ(SavedJson()["_Coins"], 1);
}

// A folder at the save's path can be neither read as a file nor written over, so it has to move
// before the 7 can be stored.
TEST_F(EngineTest, SaveThatIsAFolderIsReportedAndMovedAside) {
    Prefs::SetInt("firstplay", 1);
    Prefs::Save();
    std::filesystem::create_directory(DataFolder::PathOf("GameData.json"));
    DataManager& data = DataManager::Instance();
    EXPECT_TRUE(log.Contains("Failed to load game data: "));
    data.Coins(7);
    EXPECT_FALSE(log.Contains("Failed to save game data: "));
    EXPECT_EQ(SavedJson()["_Coins"], 7);
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder::PathOf("GameData.json.bad")));
}

// The trailing F0 9F begins a four-byte sequence that never ends and becomes one U+FFFD, stored as
// EF BF BD; the complete emoji before it stays. By default the JSON library throws on invalid
// UTF-8, which would lose the save.
TEST_F(EngineTest, InvalidUtf8InANameIsStoredValidAndTheSaveStillWrites) {
    DataManager& data = DataManager::Instance();
    data.PlayerName("Ro\xF0\x9F\x9A\x9A\xF0\x9F");  // a truck emoji, then half of another
    EXPECT_FALSE(log.Contains("Failed to save game data: "));
    EXPECT_EQ(SavedJson()["playerName"], "Ro\xF0\x9F\x9A\x9A\xEF\xBF\xBD");
}

TEST_F(EngineTest, ANameIsSavedWithoutItsControlCharacters) {
    // The length 5 is given because a string built from the bare literal would end at the NUL,
    // after "Ki".
    DataManager::Instance().PlayerName(std::string("Ki\0m\n", 5));  // a NUL and a line break
    EXPECT_EQ(SavedJson()["playerName"], "Kim");
}

// The note records a balance of 300 and a payment of 150. It is paid when the loaded balance is
// still 300, giving 450; at 450 or 20 the balance is left alone, since the save has moved on.
TEST_F(EngineTest, PendingPaymentIsPaidOnceAtTheNextStart) {
    struct Case {
        const char* name;
        int savedCoins;
        int expected;
    } cases[] = {
        {"crash before the save took the coins", 300, 450},
        {"crash after the save took them", 450, 450},
        {"save since changed otherwise", 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        Prefs::SetInt("firstplay", 1);
        _Scripts::NotePendingPayment(300, 150);
        Prefs::Save();
        WriteDataFile("GameData.json", "{\"_Coins\": " + std::to_string(c.savedCoins) + "}");
        Prefs::Reload();
        DataManager::ResetInstance();
        EXPECT_EQ(DataManager::Instance().Coins(), c.expected);
        EXPECT_EQ(SavedJson()["_Coins"], c.expected);
        // The note must be gone from the disk in all three cases, or a later start that finds 300
        // coins would pay it again.
        Prefs::Reload();
        EXPECT_FALSE(Prefs::HasKey(_Scripts::PendingPaymentKey));
    }
}
