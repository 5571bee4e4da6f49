// Frame time of the desktop front end's software renderer at 1280x720: the gameplay-like
// reference scene (world, rain and HUD), and the world alone.
#include <benchmark/benchmark.h>

#include "app/desktop/FrameRenderer.h"
#include "app/desktop/ReferenceScene.h"
#include "app/desktop/sdl/TtfTextRasterizer.h"
#include "platform/engine/Engine.h"

namespace {

void BuildScene() {
    engine::Log::SetStdout(false);
    engine::World::Reset();
    engine::RenderSettings::Reset();
    desktop::ReferenceScene::Build();
    engine::World::Get().Step(1.0f / 60);
}

void BM_GameplayFrame1280x720(benchmark::State& state) {
    BuildScene();
    auto text = desktop::OpenTextRasterizer();
    desktop::FrameRenderer renderer(*text);
    desktop::Framebuffer fb(1280, 720);
    for (auto _ : state) {
        engine::World::Get().Step(1.0f / 60);  // particles move, as they do between frames
        renderer.Render(fb);
        benchmark::DoNotOptimize(fb.data());
    }
    state.counters["triangles"] = static_cast<double>(renderer.world().trianglesDrawn());
}
BENCHMARK(BM_GameplayFrame1280x720)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_WorldOnly1280x720(benchmark::State& state) {
    BuildScene();
    desktop::WorldRenderer world;
    desktop::Framebuffer fb(1280, 720);
    for (auto _ : state) {
        world.Render(fb, desktop::ViewCamera::FromMain());
        benchmark::DoNotOptimize(fb.data());
    }
}
BENCHMARK(BM_WorldOnly1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
