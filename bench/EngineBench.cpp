// Engine hot paths: a frame of per-frame steps, resuming and stopping sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {

class Counter : public Component {
  public:
    int ticks = 0;
    void Update() override { ticks++; }
};

class Host : public Component {};

class Mover : public Component {
  public:
    Vector3 velocity = Vector3::Forward();
    float turnDegreesPerSecond = 45;
    void Update() override {
        Transform& t = transform();
        t.Translate(velocity * Time::Delta());
        t.Rotate({0, turnDegreesPerSecond * Time::Delta(), 0});
    }
};

void PerComponent(benchmark::State& state, int n) {
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FreshWorld() {
    Log::SetStdout(false);
    World::Reset();
}

// Components whose Update is one increment: what the frame's dispatch costs for each.
// Targets: at most 5 ns per component-frame at 10,000 and 8 ns at 100,000.
void FrameOfCounters(benchmark::State& state, int n) {
    FreshWorld();
    for (int i = 0; i < n; ++i) Node::Create("o")->Add<Counter>();
    World::Get().Step(1.0f / 60);  // Start for everyone
    for (auto _ : state) World::Get().Step(1.0f / 60);
    PerComponent(state, n);
    FreshWorld();
}
void BM_FrameOf10kComponents(benchmark::State& state) {
    FrameOfCounters(state, 10000);
}
BENCHMARK(BM_FrameOf10kComponents)->Unit(benchmark::kMicrosecond);
void BM_FrameOf100kComponents(benchmark::State& state) {
    FrameOfCounters(state, 100000);
}
BENCHMARK(BM_FrameOf100kComponents)->Unit(benchmark::kMicrosecond);

// The floor under the two above: the same components' Update called from a plain loop.
void BM_PlainLoopOf10kComponents(benchmark::State& state) {
    FreshWorld();
    const int n = static_cast<int>(state.range(0));
    std::vector<Component*> counters;
    for (int i = 0; i < n; ++i) counters.push_back(Node::Create("o")->Add<Counter>());
    for (auto _ : state) {
        for (Component* c : counters) c->Update();
        benchmark::ClobberMemory();
    }
    PerComponent(state, n);
    FreshWorld();
}
BENCHMARK(BM_PlainLoopOf10kComponents)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A small real component: each frame it moves and turns its object.
void BM_FrameOf10kMovers(benchmark::State& state) {
    FreshWorld();
    const int n = 10000;
    for (int i = 0; i < n; ++i) {
        auto* m = Node::Create("mover")->Add<Mover>();
        m->velocity = {0.01f * static_cast<float>(i % 7), 0, 1};
    }
    World::Get().Step(1.0f / 60);
    for (auto _ : state) World::Get().Step(1.0f / 60);
    PerComponent(state, n);
    FreshWorld();
}
BENCHMARK(BM_FrameOf10kMovers)->Unit(benchmark::kMicrosecond);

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

namespace {

Task WaitForever() {
    for (;;) co_await NextFrame{};
}

// Stopping 10,000 sequences, all of one owner at once or each by its id (linear in both).
void StopTenThousand(benchmark::State& state, bool eachById) {
    FreshWorld();
    const int n = 10000;
    Host* host = Node::Create("host")->Add<Host>();
    std::vector<SequenceId> ids;
    for (auto _ : state) {
        state.PauseTiming();
        ids.clear();
        for (int i = 0; i < n; ++i) ids.push_back(host->StartSequence(WaitForever()));
        state.ResumeTiming();
        if (eachById)
            for (SequenceId id : ids) host->StopSequence(id);
        else
            host->StopSequences();
        state.PauseTiming();
        World::Get().Step(1.0f / 60);  // the stopped are dropped
        state.ResumeTiming();
    }
    state.counters["per_sequence"] =
        benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    FreshWorld();
}
void BM_Stop10kSequencesOfOneOwner(benchmark::State& state) {
    StopTenThousand(state, false);
}
BENCHMARK(BM_Stop10kSequencesOfOneOwner)->Unit(benchmark::kMicrosecond);
void BM_Stop10kSequencesEachById(benchmark::State& state) {
    StopTenThousand(state, true);
}
BENCHMARK(BM_Stop10kSequencesEachById)->Unit(benchmark::kMicrosecond);

}  // namespace
