// Twenty minutes of game time of careless driving among the traffic on every shipped level,
// headless on the kinematic model: the CPU time of the costliest frame, which must stay within
// 50 ms, and the faults the soak looks for (two cars in one place, one into the truck, the
// traffic standing for good with the truck out of its way), of which there must be none.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/Session.h"
#include "app/autoplay/TrafficSoak.h"
#include "content/gameplay/LevelCatalog.h"
#include "game/core/DataManager.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace {

constexpr double kSoakSeconds = 20 * 60;
constexpr double kMostStepMs = 50;

std::string FreshFolder() {
    auto dir = std::filesystem::temp_directory_path() /
               ("trundlo-bench-soak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

void BM_TrafficSoak(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0)), level = static_cast<int>(state.range(1));
    engine::Log::SetStdout(false);
    app::autoplay::SoakReport report;
    for (auto _ : state) {
        engine::World::Reset();
        tween::KillAll();
        app::Session session;
        session.Boot(FreshFolder(), 60);
        engine::Device::PinNetwork(engine::NetworkLink::LocalNetwork);
        app::autoplay::Bot bot(session);
        std::ostringstream out;
        report = app::autoplay::SoakTraffic(
            bot, mode, level, static_cast<std::uint32_t>(mode * 100 + level), kSoakSeconds, out);
    }
    const double worstMs = report.worstStepCpu * 1000;
    state.counters["worst_step_ms"] = worstMs;
    state.counters["cars"] = static_cast<double>(report.cars);
    state.counters["game_s"] = report.driven;
    std::printf(
        "[ traffic soak ] mode %d level %d: worst step %.3f ms CPU over %.0f s with %zu "
        "cars (%s)\n",
        mode, level, worstMs, report.driven, report.cars,
        report.coupled ? "trailer coupled" : "switched on");
    if (!report.faults.empty())
        state.SkipWithError(report.faults.front().c_str());
    else if (worstMs > kMostStepMs)
        state.SkipWithError("a step took more than 50 ms of CPU");
    else if (report.driven < kSoakSeconds - 1)
        state.SkipWithError("the soak ended early");
    engine::World::Reset();
    tween::KillAll();
    _Scripts::DataManager::ResetInstance();
}

void ShippedLevels(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < content::ContentLevelCounts().modeOne; ++i) b->Args({1, i});
    for (int i = 0; i < content::ContentLevelCounts().modeTwo; ++i) b->Args({2, i});
}
BENCHMARK(BM_TrafficSoak)->Apply(ShippedLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
