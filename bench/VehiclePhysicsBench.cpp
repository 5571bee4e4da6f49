// The Bullet truck's cost: game seconds of driving on a level-sized road per wall second
// (the headless game's target is 1000 game seconds per wall second for a whole level).
#include <benchmark/benchmark.h>

#include "content/gameplay/TruckTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/RealPhysics.h"

using namespace engine;

namespace {

void BM_BulletTruckDrivesOneGameSecond(benchmark::State& state) {
    Log::SetStdout(false);
    World::Reset();
    vehicle::UseRealPhysics();
    Node* ground = Node::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->Add<BoxCollider>()->size = {2000, 1, 2000};
    Node* road = Node::Create("Road");
    road->transform().SetPosition({5, 0.01f, 150});
    road->Add<BoxCollider>()->size = {10, 0.01f, 300};
    for (int i = 0; i < 6; ++i) {  // a level's checkpoints and goal
        Node* cp = Node::Create("CheckPoint");
        cp->transform().SetPosition({5, 2, 40.0f * static_cast<float>(i + 1)});
        auto* box = cp->Add<BoxCollider>();
        box->isTrigger = true;
        box->size = {10, 4, 2};
    }
    Node* truck = Copy(content::MakeTruckTemplates(content::ContentTrucks())[0], {5, 0, 6},
                       Quaternion::Identity());
    auto* car = truck->Get<vehicle::CarController>();
    car->SetDrivingModel(vehicle::MakeDrivingModelFor(*car));
    car->StartEngine();
    car->command.throttle = 0.5f;
    car->command.steer = 0.2f;  // a wide circle, so it stays on the ground however long it runs
    for (int i = 0; i < 60; ++i) World::Get().Step(1.0f / 60);
    for (auto _ : state)
        for (int i = 0; i < 60; ++i) World::Get().Step(1.0f / 60);
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    vehicle::StopRealPhysics();
    World::Reset();
}
BENCHMARK(BM_BulletTruckDrivesOneGameSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
