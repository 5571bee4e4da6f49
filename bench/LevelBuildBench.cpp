// The largest level the budgets allow, from its file's text to nodes: read and checked, its
// layout made (road network, meshes, scattered scenery) and built into the scene (target: at
// most 0.5 s and 256 MiB). Its 10 km of road as one road and cut into the most roads allowed.
// The peak is the process's; run this benchmark alone (--benchmark_filter=BM_LargestLevelBuild)
// for a figure of its own.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "content/gameplay/GeneratedLevel.h"
#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/LevelLayout.h"
#include "platform/engine/Engine.h"

namespace {

void BuildOnce(const std::string& text, const content::LevelLimits& limits, std::size_t* nodes) {
    auto file = content::ReadLevelText("largest.json", text, limits);
    if (!file.level) return;
    auto layout = content::MakeLevelLayout(*file.level);
    engine::Node* root = engine::Node::Create("Level");
    content::BuildLevelLayout(root, layout);
    *nodes = layout->scenery.size();
    engine::World::Reset();
}

void BM_LargestLevelBuild(benchmark::State& state) {
    engine::Log::SetStdout(false);
    content::GeneratedLevelSize size;
    size.roads = static_cast<int>(state.range(0));
    if (size.roads > 1) size.scatterEvery = 5.1f;  // each row's ends count: still near 4,000
    const std::string text = content::GeneratedLevelText(size);
    const content::LevelLimits limits = content::GameplayLevelLimits();
    std::size_t pieces = 0;
    for (auto _ : state) BuildOnce(text, limits, &pieces);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["scenery"] = static_cast<double>(pieces);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["file_KiB"] = static_cast<double>(text.size()) / 1024.0;
    if (pieces == 0) state.SkipWithError("the largest allowed level was refused");
}
BENCHMARK(BM_LargestLevelBuild)->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
