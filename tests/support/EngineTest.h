#pragma once
// The fixture every engine and game test builds on: a fresh world, a temporary data folder,
// a pinned wall clock and a capture of the log. Nothing here sleeps; time moves only by Step.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Steps `frames` frames of `dt` seconds of real time each.
    void Step(int frames = 1, float dt = 1.0f / 60.0f);
    // Steps frames of 1/60 s until `seconds` of real time have passed.
    void StepSeconds(double seconds, float dt = 1.0f / 60.0f);

    std::string dataDir;
    engine::LogCapture log;
};

// 2026-01-01 12:00:00 UTC, where every test's wall clock starts.
engine::WallClock::TimePoint TestEpoch();

// Writes a file into the test's data folder.
void WriteDataFile(const std::string& name, const std::string& text);
std::string ReadDataFile(const std::string& name);

// While it lives, every write of the data file `name` fails as on a full or read-only disk:
// a folder that cannot be replaced stands in the file's place (root ignores permissions).
// What the file held is put back at the end.
class BlockedWrites {
  public:
    explicit BlockedWrites(const std::string& name);
    ~BlockedWrites();
    BlockedWrites(const BlockedWrites&) = delete;
    BlockedWrites& operator=(const BlockedWrites&) = delete;

  private:
    std::string path_;
    bool held_ = false;
};

}  // namespace testing_support
