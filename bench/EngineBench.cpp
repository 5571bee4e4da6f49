// Engine hot paths: a frame of per-frame steps, resuming waiting sequences.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {

class Counter : public Component {
  public:
    int ticks = 0;
    void Update() override { ticks++; }
};

class Host : public Component {};

void FreshWorld() {
    Log::SetStdout(false);
    World::Reset();
}

// One frame of 10,000 components that each have a per-frame step (target: at most 20 ns each).
void BM_FrameOf10kComponents(benchmark::State& state) {
    FreshWorld();
    const int n = 10000;
    for (int i = 0; i < n; ++i) Node::Create("o")->Add<Counter>();
    World::Get().Step(1.0f / 60);  // Start for everyone
    for (auto _ : state) World::Get().Step(1.0f / 60);
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    FreshWorld();
}
BENCHMARK(BM_FrameOf10kComponents)->Unit(benchmark::kMicrosecond);

// Resuming 10,000 sequences that each wait one frame (target: at most 50 ns each).
void BM_Resume10kSequences(benchmark::State& state) {
    FreshWorld();
    const int n = 10000;
    Host* host = Node::Create("host")->Add<Host>();
    for (int i = 0; i < n; ++i)
        host->StartSequence([]() -> Task {
            for (;;) co_await NextFrame{};
        }());
    for (auto _ : state) World::Get().Step(1.0f / 60);
    state.counters["per_sequence"] =
        benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    FreshWorld();
}
BENCHMARK(BM_Resume10kSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
