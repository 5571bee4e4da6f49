// Frame time of the desktop front end's OpenGL ES renderer at 1280x720 through EGL (llvmpipe
// where there is no GPU): the gameplay-like reference scene (world, shadows, rain and HUD), the
// world alone, the heap allocations a steady frame makes, and the least the driver itself takes
// to draw a hundred thousand triangles.
#include <benchmark/benchmark.h>

#include <time.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "app/desktop/egl/DriverMemory.h"
#include "app/desktop/egl/HeadlessGl.h"
#include "app/desktop/sdl/TtfTextRasterizer.h"
#include "app/frontend/FrameRenderer.h"
#include "app/frontend/render/OffscreenTarget.h"
#include "app/frontend/render/ShaderProgram.h"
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

// A scene any renderer can draw, so our frame can be set beside another engine's on the same
// driver (bench/trees_anchor.sh): a 600 m ground under the sun with its shadow map and fog, and
// K copies of the reference scene's tree in rows ahead of the camera.
void BuildTrees(int copies) {
    using namespace engine;
    Log::SetStdout(false);
    World::Reset();
    Atmosphere::Reset();
    Atmosphere::skyColor = {0.45f, 0.65f, 0.9f, 1};
    Atmosphere::fog = true;
    Atmosphere::fogColor = {0.7f, 0.72f, 0.75f, 1};
    Atmosphere::fogDensity = 0.004f;
    Node* sun = Node::Create("Sun");
    sun->transform().SetAnglesDegrees({50, -30, 0});
    sun->Add<Light>();
    Node* ground = Node::Create("Ground");
    ground->transform().SetPosition({0, -0.01f, 100});
    auto* g = ground->Add<MeshShape>();
    g->kind = ShapeKind::Plane;
    g->size = {600, 1, 600};
    g->color = {0.3f, 0.6f, 0.25f, 1};
    g->look.shading = Shading::Ground;
    g->look.castsShadow = false;
    auto tree = testing_support::ReferenceScene::TreeMesh();
    for (int i = 0; i < copies; ++i) {
        Node* o = Node::Create("Tree");
        o->transform().SetPosition({-24.0f + 12.0f * static_cast<float>(i % 5), 0,
                                    20.0f + 15.0f * static_cast<float>(i / 5)});
        auto* m = o->Add<MeshShape>();
        m->kind = ShapeKind::Mesh;
        m->mesh = tree;
        m->look.shading = Shading::Foliage;
    }
    Node* cam = Node::Create("Camera");
    cam->transform().SetPosition({0, 6, 0});
    cam->transform().SetAnglesDegrees({15, 0, 0});
    auto* c = cam->Add<Camera>();
    c->fieldOfView = 60;
    c->nearClip = 0.3f;
    c->farClip = 1000;
    World::Get().Step(1.0f / 60);
}

void BM_TreesScene(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Open(state)) return;
    BuildTrees(static_cast<int>(state.range(0)));
    {
        frontend::WorldRenderer world;
        for (int i = 0; i < 3; ++i) world.Render(frontend::ViewCamera::FromMain(), 1280, 720);
        glFinish();
        double thread = 0, process = 0;
        long frames = 0;
        for (auto _ : state) {
            double t0 = CpuMillis(CLOCK_THREAD_CPUTIME_ID),
                   p0 = CpuMillis(CLOCK_PROCESS_CPUTIME_ID);
            world.Render(frontend::ViewCamera::FromMain(), 1280, 720);
            glFinish();
            thread += CpuMillis(CLOCK_THREAD_CPUTIME_ID) - t0;
            process += CpuMillis(CLOCK_PROCESS_CPUTIME_ID) - p0;
            ++frames;
        }
        double n = static_cast<double>(std::max(1L, frames));
        state.counters["triangles"] = static_cast<double>(world.trianglesDrawn());
        state.counters["draws"] = static_cast<double>(world.drawCalls());
        state.counters["thread_ms"] = thread / n;
        state.counters["cpu_ms"] = process / n;
    }
}
BENCHMARK(BM_TreesScene)->Arg(0)->Arg(8)->Arg(31)->Arg(48)->Unit(benchmark::kMillisecond);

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
