// One frame of a settled real scene, headless: the main menu after its opening, and level 0
// with the driver standing idle. Reported, not asserted.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/Session.h"
#include "game/core/DataManager.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int kMenuScene = 1;
constexpr int kGameplayScene = 2;

std::string FreshFolder() {
    auto dir = std::filesystem::temp_directory_path() /
               ("trundlo-bench-scene-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

void SettledSceneFrame(benchmark::State& state, int scene) {
    engine::Log::SetStdout(false);
    engine::World::Reset();
    tween::KillAll();
    std::string dir = FreshFolder();
    app::Session session;
    session.Boot(dir, 60);
    session.Run(7);  // splash and start-up services
    if (scene == kGameplayScene) {
        auto& data = _Scripts::DataManager::Instance();
        data.CurrentMode(1);
        data.CurrentLevel(0);
        data.CurrentPlayer(0);
        engine::World::Get().LoadScene(kGameplayScene);
    }
    session.Run(90);  // the menu's opening, or the level settling
    if (engine::World::Get().ActiveSceneIndex() != scene) state.SkipWithError("scene not reached");
    for (auto _ : state) session.StepFrame();
    engine::Log::SetLogFile("");
    engine::World::Reset();
    tween::KillAll();
    _Scripts::DataManager::ResetInstance();
    std::filesystem::remove_all(dir);
}

void BM_HeadlessMenuFrame(benchmark::State& state) {
    SettledSceneFrame(state, kMenuScene);
}
BENCHMARK(BM_HeadlessMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleGameplayFrame(benchmark::State& state) {
    SettledSceneFrame(state, kGameplayScene);
}
BENCHMARK(BM_IdleGameplayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
