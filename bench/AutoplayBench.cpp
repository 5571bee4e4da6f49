// The bot plays level 0 of mode 1 headless, from the gameplay scene's load to the counted
// coins: how many times faster than real time the stepped clock runs, and the process's peak
// resident memory. Reported, not asserted (targets: at least 1000x, under 64 MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/Session.h"
#include "app/autoplay/Bot.h"
#include "app/autoplay/Stages.h"
#include "game/core/DataManager.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int kGameplayScene = 2;

std::string FreshFolder() {
    auto dir = std::filesystem::temp_directory_path() /
               ("trundlo-bench-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

void BM_AutoplayLevel0(benchmark::State& state) {
    engine::Log::SetStdout(false);
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::World::Reset();
        tween::KillAll();
        app::Session session;
        session.Boot(FreshFolder(), 60);
        engine::Device::PinNetwork(engine::NetworkLink::LocalNetwork);
        session.Run(7);  // splash and start-up services
        auto& data = _Scripts::DataManager::Instance();
        data.CurrentMode(1);
        data.CurrentLevel(0);
        data.CurrentPlayer(0);
        app::autoplay::Bot bot(session);
        // Only the level's coins are paid here; the other figures are nil.
        bot.coins = {data.Coins(), 0, 0, 0, std::nullopt};
        engine::World::Get().LoadScene(kGameplayScene);
        session.StepFrame();
        bot.now = engine::Time::RealTime();
        const double startClock = bot.now;
        std::ostringstream out;
        state.ResumeTiming();

        auto start = std::chrono::steady_clock::now();
        bool won = app::autoplay::PlayStages(bot, app::autoplay::GameplayStages(), out);
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += bot.now - startClock;
        if (!won) state.SkipWithError(out.str().c_str());
    }
    state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["speedup_vs_realtime"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    engine::World::Reset();
    tween::KillAll();
    _Scripts::DataManager::ResetInstance();
}
BENCHMARK(BM_AutoplayLevel0)->Unit(benchmark::kMillisecond);

}  // namespace
