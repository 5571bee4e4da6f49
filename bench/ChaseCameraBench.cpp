// The chase camera's look for what stands on its boom, a frame's worth: a few lines through
// the colliders of the largest level the budgets allow (its 10 km road lined with some 4,000
// trees, each a trunk and a crown, and 500 placed items), the car driving down the road between
// the rows. Against a 60 Hz frame's 16.7 ms it should be a sliver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench/LargestLevel.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/ChaseCamera.h"

namespace {

void BM_ChaseCameraInTheLargestLevel(benchmark::State& state) {
    auto layout = bench::BuildLargestLevel(state);
    if (!layout) return;
    engine::Node* car = engine::Node::Create("Car");
    car->Add<engine::MovingBody>()->followsPhysics = false;
    auto* controller = car->Add<vehicle::CarController>();
    auto* chase = engine::Node::Create("Chase")->Add<vehicle::ChaseCamera>();
    chase->playerCar = controller;
    // Down the road at 30 m/s, a 60 Hz frame at a time: half a metre a frame.
    const auto& line = layout->network.lines().front();
    std::size_t at = 0;
    float along = 0;
    for (auto _ : state) {
        const auto& a = line[at];
        const auto& b = line[at + 1];
        engine::Vector3 d = b.position - a.position;
        float span = std::max(0.01f, d.Magnitude());
        car->transform().SetPositionAndRotation(
            a.position + d * (along / span),
            engine::Quaternion::FromAngles(
                0, std::atan2(d.x, d.z) * engine::math::kDegreesPerRadian, 0));
        chase->AfterUpdate();
        benchmark::DoNotOptimize(chase->boomReach());
        along += 0.5f;
        if (along >= span) {
            along = 0;
            at = (at + 1) % (line.size() - 1);
        }
    }
    state.counters["colliders"] = static_cast<double>(engine::Physics::colliders().size());
    engine::World::Reset();
}
BENCHMARK(BM_ChaseCameraInTheLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
