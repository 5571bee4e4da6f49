/*
 * Gives each test an isolated start. SetUp resets process-wide engine state and points the data
 * folder at an emptied directory of the test's own; TearDown resets the world, tweens, data
 * manager and clock before deleting it. The data-file helpers resolve names through that same
 * folder, so they belong after SetUp.
 */
#include "tests/support/EngineTest.h"

#include <unistd.h>
#include <cmath>

#include <filesystem>

#include "game/core/DataManager.h"
#include "game/menu/MainMenuManager.h"
#include "platform/app_services/AppServices.h"
#include "platform/tween/Tween.h"

namespace testing_support {

namespace fs = std::filesystem;

engine::WallClock::TimePoint TestEpoch() {
    using namespace std::chrono;
    return sys_days{year{2026} / January / 1} + hours{12};
}

void EngineTest::SetUp() {
    engine::Log::SetStdout(false);
    engine::Log::SetLogFile("");
    engine::World::Reset();
    tween::KillAll();
    app_services::ResetAll();
    trundlo::MainMenuManager::Isprofile = false;  // a fresh app run
    engine::Application::Reset();
    engine::Device::SetLinkOpener([](const std::string&) {});
    engine::Atmosphere::Reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // A parameterised test's slashes would nest folders, so "Suite/Case.Name/0" becomes
    // "Suite_Case.Name_0".
    for (char& c : name)
        if (c == '/') c = '_';
    // The process id keeps test processes that run at once out of each other's folders.
    fs::path dir =
        fs::temp_directory_path() / ("trundlo-test-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    dataDir = dir.string();
    engine::DataFolder::Set(dataDir);
    engine::Prefs::Reload();
    engine::WallClock::Set(TestEpoch());
    _Scripts::DataManager::ResetInstance();
    engine::World::Get().SetFocused(true);
}

void EngineTest::TearDown() {
    engine::World::Reset();
    tween::KillAll();
    _Scripts::DataManager::ResetInstance();
    engine::WallClock::Reset();
    // With an error code the removal reports failure instead of throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dataDir, ec);
}

void EngineTest::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::World::Get().Step(dt);
}

void EngineTest::StepSeconds(double seconds, float dt) {
    // 1.0f / 60 is slightly above 1/60, so 0.5 s divides to about 29.999998; truncating would lose
    // the thirtieth frame.
    int frames = static_cast<int>(std::lround(seconds / dt));
    Step(frames, dt);
}

void WriteDataFile(const std::string& name, const std::string& text) {
    engine::DataFolder::WriteTextAtomic(engine::DataFolder::PathOf(name), text);
}

std::string ReadDataFile(const std::string& name) {
    // An absent result becomes "", so a caller cannot tell it from an empty file.
    return engine::DataFolder::ReadText(engine::DataFolder::PathOf(name)).value_or("");
}

BlockedWrites::BlockedWrites(const std::string& name) : path_(engine::DataFolder::PathOf(name)) {
    std::error_code ec;
    held_ = fs::exists(path_, ec);
    if (held_) fs::rename(path_, path_ + ".held", ec);
    fs::create_directories(fs::path(path_) / "in-the-way", ec);
}

BlockedWrites::~BlockedWrites() {
    std::error_code ec;
    // The folder must go first: a file cannot be renamed over a directory.
    fs::remove_all(path_, ec);
    if (held_) fs::rename(path_ + ".held", path_, ec);
}

}  // namespace testing_support
