// Preferences, the data folder and application services.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::ReadDataFile;
using testing_support::WriteDataFile;

// Checks what reaches the disk and what comes back from it: preferences kept in memory until
// saved, files replaced whole, damaged ones set aside, and a data folder that is locked while in
// use. The file tests work on real files in dataDir, which the fixture provides. Prefs::Reload
// drops what is in memory and reads prefs.json again, so it plays the part of a restart, and a
// value not saved before it is lost. The rest covers how the folder is chosen and which links may
// be opened.
TEST_F(EngineTest, PreferencesReachTheFileTogetherAtSaveAndKeepTheirTypes) {
    Prefs::SetInt("firstplay", 1);
    EXPECT_FALSE(DataFolder::Exists(DataFolder::PathOf("prefs.json"))) << "no write per set";
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("firstplay")) << "an unsaved change is not on disk";
    Prefs::SetInt("firstplay", 1);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("LastClaim", "2026-01-01T12:00:00Z");
    Prefs::Save();
    Prefs::Reload();  // read back from prefs.json
    EXPECT_EQ(Prefs::GetInt("firstplay"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("LastClaim"), "2026-01-01T12:00:00Z");
    EXPECT_EQ(Prefs::GetInt("volume", 7), 7) << "a float is not an integer";
    EXPECT_FALSE(Prefs::HasKey("missing"));
    Prefs::DeleteKey("volume");
    Prefs::Save();
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("volume"));
}

TEST_F(EngineTest, DamagedPreferencesAreKeptAsideAndDefaultsUsed) {
    // Text that does not parse must neither stop the game nor be lost: reads fall back to the
    // caller's default, and the set-aside file is out of the way of the next Save.
    WriteDataFile("prefs.json", "{not json");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("firstplay", 0), 0);
    EXPECT_TRUE(log.Contains("Failed to load preferences"));
    EXPECT_TRUE(DataFolder::Exists(DataFolder::PathOf("prefs.json.bad")));
}

TEST_F(EngineTest, AtomicWriteReplacesWholeFilesAndLeavesNoTemporaries) {
    std::string path = DataFolder::PathOf("file.txt");
    ASSERT_TRUE(DataFolder::WriteTextAtomic(path, "first"));
    ASSERT_TRUE(DataFolder::WriteTextAtomic(path, "second"));
    EXPECT_EQ(ReadDataFile("file.txt"), "second");
    int entries = 0;
    // file.txt has to be the only entry. A temporary left behind by either write would raise the
    // count.
    for (auto& e : std::filesystem::directory_iterator(dataDir)) {
        (void)e;
        entries++;
    }
    EXPECT_EQ(entries, 1);
    std::string error;
    // Missing parent folders are not created. The write returns false and puts the reason in
    // error.
    EXPECT_FALSE(DataFolder::WriteTextAtomic(dataDir + "/no/such/dir/x.txt", "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(EngineTest, KeepAsideNumbersLaterCopies) {
    std::string path = DataFolder::PathOf("GameData.json");
    // The first copy takes .bad and later ones .bad.1 and .bad.2, so a new failure never
    // overwrites what an earlier one saved.
    for (int i = 0; i < 3; ++i) {
        WriteDataFile("GameData.json", "broken " + std::to_string(i));
        ASSERT_TRUE(DataFolder::KeepAside(path));
    }
    EXPECT_EQ(ReadDataFile("GameData.json.bad"), "broken 0");
    EXPECT_EQ(ReadDataFile("GameData.json.bad.1"), "broken 1");
    EXPECT_EQ(ReadDataFile("GameData.json.bad.2"), "broken 2");
}

TEST_F(EngineTest, DataFolderResolution) {
    // A given folder and TRUNDLO_DATA_DIR are taken as they stand, while XDG_DATA_HOME is a parent
    // shared by programs and gets trundlo added below it. Each variable is unset after use because
    // the environment belongs to the whole process and would reach later tests.
    EXPECT_EQ(DataFolder::Resolve("/given"), "/given");
    ::setenv("TRUNDLO_DATA_DIR", "/from/env", 1);
    EXPECT_EQ(DataFolder::Resolve(""), "/from/env");
    ::unsetenv("TRUNDLO_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(DataFolder::Resolve(""), "/xdg/trundlo");
    ::unsetenv("XDG_DATA_HOME");
}

TEST_F(EngineTest, OpenUrlTakesOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"http://example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/ ; rm -rf ~", false},
        {"-https://x", false},
    };
    // The right scheme alone is not enough: the address with spaces and a command after it is
    // refused, and so is the one with a dash in front. Only links that were accepted are listed in
    // openedLinks, hence 2.
    for (const Case& c : cases) EXPECT_EQ(Device::OpenLink(c.url), c.opened) << c.url;
    EXPECT_EQ(Device::openedLinks().size(), 2u);
}

// To be removed, a name needs a leading dot, the name of one of the game's own files, another dot
// and exactly six letters or digits at the end. Ab12Y is one short, Ab-2Yz has a dash, and
// notes.txt is not a file of the game.
TEST_F(EngineTest, OnlyTheGamesOwnTemporariesAreRemovedAtStart) {
    struct Case {
        const char* name;
        bool removed;
    } cases[] = {
        {".GameData.json.Ab12Yz", true},  {".prefs.json.000000", true},
        {".consent.json.zzzzzz", true},   {".analytics.jsonl.a1B2c3", true},
        {".bashrc.backup", false},        {".notes.txt.Ab12Yz", false},
        {".GameData.json.Ab12Y", false},  {".GameData.json.Ab12Yz.old", false},
        {".GameData.json.Ab-2Yz", false}, {".hidden", false},
        {"notes.Ab12Yz.txt", false},      {"GameData.json.Ab12Yz", false},
    };
    for (const Case& c : cases) WriteDataFile(c.name, "kept");
    // Its name matches the pattern in full, but it is a directory, and only files are removed.
    std::filesystem::create_directory(DataFolder::PathOf(".prefs.json.Ab12Yz"));
    // Set does the clearing, and does it again even for the folder that is already current.
    DataFolder::Set(dataDir);
    for (const Case& c : cases)
        EXPECT_EQ(std::filesystem::exists(DataFolder::PathOf(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder::PathOf(".prefs.json.Ab12Yz")));
}

TEST_F(EngineTest, AFolderAnotherProcessHoldsIsRefusedAndItsTemporariesKept) {
    // What another running game holds: an exclusive lock on the folder itself.
    const std::string other = dataDir + "/other";
    std::filesystem::create_directory(other);
    const std::string temporary = other + "/.GameData.json.Ab12Yz";
    std::ofstream(temporary) << "being written";
    // A flock lock belongs to the open file and not to the process, so a second open in this same
    // process conflicts just as another game's would. LOCK_NB makes a conflict fail at once
    // instead of waiting.
    int holder = ::open(other.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    EXPECT_FALSE(DataFolder::Set(other));
    EXPECT_TRUE(std::filesystem::exists(temporary)) << "the writer's temporary is not touched";
    EXPECT_EQ(DataFolder::Path(), dataDir) << "the folder held before stays current";
    EXPECT_TRUE(DataFolder::Set(dataDir)) << "a folder this process holds is taken again";

    ::close(holder);  // the other game ends: its lock goes with it
    // Clearing is tied to getting the lock: only its holder can know that no one else is still
    // writing the temporary.
    EXPECT_TRUE(DataFolder::Set(other));
    EXPECT_FALSE(std::filesystem::exists(temporary)) << "now a crash's leftover";
    int second = ::open(other.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // This fails only while Set keeps its own descriptor open, since closing that would let the
    // lock go.
    EXPECT_NE(::flock(second, LOCK_EX | LOCK_NB), 0) << "held for the rest of the run";
    ::close(second);
}
