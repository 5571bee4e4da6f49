// Frame time of the desktop front end's OpenGL ES renderer at 1280x720 through EGL (llvmpipe
// where there is no GPU): the gameplay-like reference scene (world, shadows, rain and HUD), the
// world alone, and the heap allocations a steady frame makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/desktop/FrameRenderer.h"
#include "app/desktop/ReferenceScene.h"
#include "app/desktop/egl/HeadlessGl.h"
#include "app/desktop/render/OffscreenTarget.h"
#include "app/desktop/sdl/TtfTextRasterizer.h"
#include "platform/engine/Engine.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Every heap allocation of the benchmark program is counted, so a frame's can be read off.
// The replacements pair malloc with free; GCC cannot see that through the inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct Gpu {
    std::unique_ptr<desktop::HeadlessGl> gl;
    std::unique_ptr<desktop::OffscreenTarget> target;
    bool Open(benchmark::State& state) {
        std::string error;
        gl = desktop::HeadlessGl::Open(error);
        if (gl) target = std::make_unique<desktop::OffscreenTarget>(1280, 720);
        if (!gl || !target->ok()) {
            state.SkipWithError(("no OpenGL ES 3: " + error).c_str());
            return false;
        }
        target->Bind();
        state.SetLabel(desktop::RendererName());
        return true;
    }
};

void BuildScene() {
    engine::Log::SetStdout(false);
    engine::World::Reset();
    engine::RenderSettings::Reset();
    desktop::ReferenceScene::Build();
    engine::World::Get().Step(1.0f / 60);
}

void BM_GameplayFrame1280x720(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Open(state)) return;
    BuildScene();
    auto text = desktop::OpenTextRasterizer();
    {
        desktop::FrameRenderer renderer(*text);
        for (int i = 0; i < 3; ++i) renderer.Render(1280, 720);  // uploads and glyph atlas
        long frames = 0, allocations = 0;
        for (auto _ : state) {
            engine::World::Get().Step(1.0f / 60);  // particles move, as they do between frames
            long before = g_allocations.load();
            renderer.Render(1280, 720);
            glFinish();
            allocations += g_allocations.load() - before;
            ++frames;
        }
        state.counters["triangles"] = static_cast<double>(renderer.world().trianglesDrawn());
        state.counters["allocs/frame"] =
            frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    }
}
BENCHMARK(BM_GameplayFrame1280x720)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Sixty labels laid out glyph by glyph from the atlas and queued, as a busy menu shows them.
void BM_InterfaceText(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Open(state)) return;
    auto text = desktop::OpenTextRasterizer();
    {
        desktop::ScreenPainter painter(*text);
        const char* labels[] = {"LEVEL COMPLETE",
                                "Road Runner",
                                "WATCH TO UNLOCK",
                                "Restart",
                                "<b>Daily reward</b> in 23:59:59",
                                "600$"};
        auto paint = [&] {
            painter.Begin(1280, 720);
            for (int i = 0; i < 60; ++i)
                painter.DrawLabel(labels[i % 6],
                                  {24 + i % 3 * 8, 120, desktop::LineAlign::kCentre, true},
                                  static_cast<float>(i % 6 * 200), static_cast<float>(i / 6 * 70),
                                  engine::Color::White());
            painter.End();
        };
        paint();  // the glyphs into the atlas
        long frames = 0, allocations = 0;
        for (auto _ : state) {
            long before = g_allocations.load();
            paint();
            allocations += g_allocations.load() - before;
            ++frames;
        }
        glFinish();
        state.counters["allocs/frame"] =
            frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    }
}
BENCHMARK(BM_InterfaceText)->Unit(benchmark::kMicrosecond);

void BM_WorldOnly1280x720(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Open(state)) return;
    BuildScene();
    {
        desktop::WorldRenderer world;
        for (auto _ : state) {
            world.Render(desktop::ViewCamera::FromMain(), 1280, 720);
            glFinish();
        }
        state.counters["triangles"] = static_cast<double>(world.trianglesDrawn());
    }
}
BENCHMARK(BM_WorldOnly1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
