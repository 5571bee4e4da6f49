// How each car finds the car ahead of it and the room behind: by looking at every other car,
// as the flow once did, against the cars kept in order of lane and distance, where it is a
// neighbour. Both on the same cars, moved on a step between looks as in traffic, in one run:
// the cost a car at a few counts, and the ratio of the two.
#include <benchmark/benchmark.h>

#include <chrono>

#include "game/gameplay/TrafficFlow.h"
#include "game/gameplay/TrafficOrder.h"
#include "tests/support/TrafficLookAtAll.h"

namespace {

using trundlo::TrafficCar;
using trundlo::TrafficFlow;
using trundlo::TrafficNeighbours;

// `n` cars over a lane each way of several roads, 600 m each, spread out as the flow does.
std::vector<TrafficCar> Cars(int n) {
    const int lanes = std::max(2, n / 12);
    std::vector<TrafficCar> cars(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        TrafficCar& c = cars[static_cast<std::size_t>(i)];
        c.lane = i % lanes;
        c.along = static_cast<float>((i / lanes) * 600 / std::max(1, n / lanes)) +
                  static_cast<float>((i * 7919) % 13);
        c.speed = 8 + static_cast<float>(i % 5);
    }
    return cars;
}

void MoveOn(std::vector<TrafficCar>& cars) {
    for (TrafficCar& c : cars) {
        c.along += c.speed / 60;
        if (c.along > 600) c.along -= 600;
    }
}

void LookAtAll(const std::vector<TrafficCar>& cars, std::vector<TrafficNeighbours>& out) {
    for (std::size_t i = 0; i < cars.size(); ++i) out[i] = testing_support::LookAtAll(cars, i);
}

void InOrder(trundlo::TrafficOrder& order, const std::vector<TrafficCar>& cars,
             std::vector<TrafficNeighbours>& out) {
    order.Update(cars);
    for (std::size_t i = 0; i < cars.size(); ++i) out[i] = order.Around(i);
}

void BM_TrafficLeaderSearch(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<TrafficCar> cars = Cars(n);
    std::vector<TrafficNeighbours> all(cars.size()), ordered(cars.size());
    trundlo::TrafficOrder order;
    order.Update(cars);
    double allSeconds = 0, orderSeconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        MoveOn(cars);
        auto a = Clock::now();
        LookAtAll(cars, all);
        auto b = Clock::now();
        InOrder(order, cars, ordered);
        auto c = Clock::now();
        benchmark::DoNotOptimize(all.data());
        benchmark::DoNotOptimize(ordered.data());
        allSeconds += std::chrono::duration<double>(b - a).count();
        orderSeconds += std::chrono::duration<double>(c - b).count();
    }
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (all[i].ahead != ordered[i].ahead) state.SkipWithError("the two disagree");
    const double looks = static_cast<double>(state.iterations()) * n;
    state.counters["every_car_us_a_car"] = allSeconds / looks * 1e6;
    state.counters["in_order_us_a_car"] = orderSeconds / looks * 1e6;
    state.counters["every_car_vs_in_order"] = orderSeconds > 0 ? allSeconds / orderSeconds : 0;
}
BENCHMARK(BM_TrafficLeaderSearch)->Arg(6)->Arg(24)->Arg(362);

}  // namespace
