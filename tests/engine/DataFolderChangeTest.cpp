// The data folder tells its front end of every change that reached a file, and of no other.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/DataFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::DataFolder;

// Counts the calls of the data folder's after-change hook while files are written, appended to and
// moved aside. The hook is shared by the whole program, so the fixture sets it before each test
// and clears it afterwards.
class DataFolderChange : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataFolder::SetAfterChange([this] { ++changes; });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it must be gone before the fixture is.
        DataFolder::SetAfterChange({});
        EngineTest::TearDown();
    }
    int changes = 0;
};

TEST_F(DataFolderChange, EveryWriteAppendAndMoveAsideIsReported) {
    std::string path = DataFolder::PathOf("file.json");
    ASSERT_TRUE(DataFolder::WriteTextAtomic(path, "{}"));
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(DataFolder::AppendLine(DataFolder::PathOf("lines.jsonl"), "{}"));
    EXPECT_EQ(changes, 2);
    // Needs the file written above; with nothing to move it fails, as the next test shows.
    ASSERT_TRUE(DataFolder::KeepAside(path));
    EXPECT_EQ(changes, 3);
}

TEST_F(DataFolderChange, AFailedWriteIsNotReported) {
    std::string missing = DataFolder::PathOf("no-such-folder/file.json");
    EXPECT_FALSE(DataFolder::WriteTextAtomic(missing, "{}"));
    EXPECT_FALSE(DataFolder::AppendLine(missing, "{}"));
    EXPECT_FALSE(DataFolder::KeepAside(missing));
    EXPECT_EQ(changes, 0);
}

}  // namespace
