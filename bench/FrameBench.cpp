// Frame time of the desktop front end's OpenGL ES renderer at 1280x720 through EGL (llvmpipe
// where there is no GPU): the gameplay-like reference scene (world, shadows, rain and HUD), the
// world alone, the largest level the budgets allow with its long meshes whole and cut, the heap
// allocations a steady frame makes, and the least the driver itself takes to draw a hundred
// thousand triangles.
#include <benchmark/benchmark.h>

#include <time.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "app/bench/TreesScene.h"
#include "app/desktop/egl/DriverMemory.h"
#include "app/desktop/egl/HeadlessGl.h"
#include "app/desktop/sdl/TtfTextRasterizer.h"
#include "app/frontend/FrameRenderer.h"
#include "app/frontend/render/OffscreenTarget.h"
#include "app/frontend/render/ShaderProgram.h"
#include "bench/LargestLevel.h"
#include "platform/engine/Engine.h"
#include "tests/support/ReferenceScene.h"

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
    std::unique_ptr<frontend::OffscreenTarget> target;
    bool Open(benchmark::State& state) {
        // As trundlo-desktop does first thing (the setting holds from then on).
        desktop::KeepDriverMemory();
        std::string error;
        gl = desktop::HeadlessGl::Open(error);
        if (gl) target = std::make_unique<frontend::OffscreenTarget>(1280, 720);
        if (!gl || !target->ok()) {
            state.SkipWithError(("no OpenGL ES 3: " + error).c_str());
            return false;
        }
        target->Bind();
        state.SetLabel(frontend::RendererName());
        return true;
    }
};

void BuildScene() {
    engine::Log::SetStdout(false);
    engine::World::Reset();
    engine::Atmosphere::Reset();
    testing_support::ReferenceScene::Build();
    engine::World::Get().Step(1.0f / 60);
}

void BM_GameplayFrame1280x720(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Open(state)) return;
    BuildScene();
    auto text = desktop::OpenTextRasterizer();
    {
        frontend::FrameRenderer renderer(*text);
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
        frontend::ScreenPainter painter(*text);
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
                                  {24 + i % 3 * 8, 120, frontend::LineAlign::kCentre, true},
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

double CpuMillis(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Draws `world`'s frames from the main camera, each timed on the rendering thread and on all
// threads, and reports what the last one drew.
void TimeWorldFrames(benchmark::State& state, frontend::WorldRenderer& world) {
    for (int i = 0; i < 3; ++i) world.Render(frontend::ViewCamera::FromMain(), 1280, 720);
    glFinish();
    double thread = 0, process = 0;
    long frames = 0;
    for (auto _ : state) {
        double t0 = CpuMillis(CLOCK_THREAD_CPUTIME_ID), p0 = CpuMillis(CLOCK_PROCESS_CPUTIME_ID);
        world.Render(frontend::ViewCamera::FromMain(), 1280, 720);
        glFinish();
        thread += CpuMillis(CLOCK_THREAD_CPUTIME_ID) - t0;
        process += CpuMillis(CLOCK_PROCESS_CPUTIME_ID) - p0;
        ++frames;
    }
    double n = static_cast<double>(std::max(1L, frames));
    state.counters["triangles"] = static_cast<double>(world.trianglesDrawn());
    state.counters["shadow_triangles"] = static_cast<double>(world.shadowTrianglesDrawn());
    state.counters["draws"] = static_cast<double>(world.drawCalls());
    state.counters["thread_ms"] = thread / n;
    state.counters["cpu_ms"] = process / n;
}

void BM_TreesScene(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Open(state)) return;
    scenes::BuildTreesScene(static_cast<int>(state.range(0)));
    frontend::WorldRenderer world;
    TimeWorldFrames(state, world);
}
BENCHMARK(BM_TreesScene)->Arg(0)->Arg(8)->Arg(31)->Arg(48)->Unit(benchmark::kMillisecond);

// The largest level the budgets allow as the chase camera sees it behind the truck, under the
// sun: at the start (place 0) and 330 m down the first row (1), its long meshes (road, kerbs,
// markings, hills) drawn whole (0) or cut into squares of the ground that many metres across.
// Its 10 km road winds in rows 75 m apart, so the view down a row holds the rows beside it.
void BM_LargestLevelFrame(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Open(state)) return;
    engine::World::Reset();
    engine::Atmosphere::Reset();
    auto layout = bench::BuildLargestLevel(state);
    if (!layout) return;
    engine::Node* sun = engine::Node::Create("Sun");
    sun->transform().SetAnglesDegrees({50, -30, 0});
    sun->Add<engine::Light>();
    // Behind a truck on the road and above it, looking down the row (+x) as a chase camera does.
    const auto& line = layout->network.lines().front();
    engine::Vector3 truck = line[state.range(1) ? line.size() / 30 : 0].position;
    engine::Node* eye = engine::Node::Create("ChaseCamera");
    eye->transform().SetPosition(truck + engine::Vector3{-9, 4.5f, 0});
    eye->transform().SetAnglesDegrees({14, 90, 0});
    eye->Add<engine::Camera>()->fieldOfView = 60;
    engine::World::Get().Step(1.0f / 60);
    {
        frontend::WorldRenderer world(static_cast<float>(state.range(0)));
        TimeWorldFrames(state, world);
    }
    engine::World::Reset();
}
BENCHMARK(BM_LargestLevelFrame)
    ->ArgsProduct({{0, static_cast<long>(frontend::kPieceMetres)}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_WorldOnly1280x720(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Open(state)) return;
    BuildScene();
    {
        frontend::WorldRenderer world;
        for (auto _ : state) {
            world.Render(frontend::ViewCamera::FromMain(), 1280, 720);
            glFinish();
        }
        state.counters["triangles"] = static_cast<double>(world.trianglesDrawn());
    }
}
BENCHMARK(BM_WorldOnly1280x720)->Unit(benchmark::kMillisecond);

// The floor under any scene of 100,000 triangles: one draw of a grid of small triangles that
// covers the frame once, with the cheapest shaders there are. On a software driver the vertex
// and setup work of a draw runs on the calling thread, so this is the least a frame of that
// many triangles can take there, whatever the renderer above it does.
void BM_DriverFloor100kTriangles(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Open(state)) return;
    frontend::ShaderProgram program("floor", R"(#version 300 es
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.5, 1.0); }
)",
                                    R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.3, 0.6, 0.3, 1.0); }
)");
    constexpr int kTriangles = 100000;
    int side = static_cast<int>(std::ceil(std::sqrt(kTriangles / 2.0)));
    std::vector<float> corners;
    for (int y = 0; y <= side; ++y)
        for (int x = 0; x <= side; ++x) {
            corners.push_back(-1 + 2.0f * static_cast<float>(x) / static_cast<float>(side));
            corners.push_back(-1 + 2.0f * static_cast<float>(y) / static_cast<float>(side));
        }
    std::vector<GLuint> indices;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            auto a = static_cast<GLuint>(y * (side + 1) + x), b = a + 1,
                 c = a + static_cast<GLuint>(side) + 1, d = c + 1;
            indices.insert(indices.end(), {a, b, d, a, d, c});
        }
    indices.resize(kTriangles * 3);
    GLuint vao = 0, buffers[2] = {};
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)),
                 corners.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glUseProgram(program.id());
    glViewport(0, 0, 1280, 720);
    glEnable(GL_DEPTH_TEST);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, kTriangles * 3, GL_UNSIGNED_INT, nullptr);
        glFinish();
    }
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao);
    state.counters["triangles"] = kTriangles;
}
BENCHMARK(BM_DriverFloor100kTriangles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
