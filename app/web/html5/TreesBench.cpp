/*
 * Draws one fixed scene over and over and publishes how long each frame took. RunTreesBench opens
 * the context, builds the scene and hands a heap-made Bench to the animation-frame loop. Frame
 * keeps its state between calls in that Bench and, once enough times are gathered, passes them to
 * the page as JSON and ends the loop.
 */
#include "app/web/html5/TreesBench.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/bench/TreesScene.h"
#include "app/frontend/render/ViewCamera.h"
#include "app/frontend/render/WorldRenderer.h"
#include "app/web/html5/WebGlCanvas.h"

namespace web {

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kWarmFrames = 20, kTimedFrames = 120;

// clang-format off
EM_JS(void, PublishBench, (const char* json), { window.trundloBench = JSON.parse(UTF8ToString(json)); });
// clang-format on

struct Bench {
    int copies = 0;
    frontend::WorldRenderer world;
    std::vector<double> frames;
    int warm = 0;
    std::string gpu;
};

std::string Json(const Bench& b) {
    std::ostringstream out;
    out << "{\"copies\":" << b.copies << ",\"triangles\":" << b.world.trianglesDrawn()
        << ",\"draws\":" << b.world.drawCalls() << ",\"renderer\":\"";
    // Quotes and backslashes in the driver's name are dropped, since either could break the JSON
    // string that the page parses.
    for (char c : b.gpu)
        if (c != '"' && c != '\\') out << c;
    out << "\",\"frames\":[";
    for (std::size_t i = 0; i < b.frames.size(); ++i) out << (i ? "," : "") << b.frames[i];
    out << "]}";
    return out.str();
}

EM_BOOL Frame(double, void* data) {
    Bench& b = *static_cast<Bench*>(data);
    double start = emscripten_get_now();
    b.world.Render(frontend::ViewCamera::FromMain(), kWidth, kHeight);
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);  // waits for the GPU's work
    double took = emscripten_get_now() - start;
    // The first 20 frames are drawn but their times dropped; the next 120 are kept, so the 140th
    // call publishes the result and stops the loop.
    if (b.warm < kWarmFrames) {
        ++b.warm;
        return EM_TRUE;
    }
    b.frames.push_back(took);
    if (static_cast<int>(b.frames.size()) < kTimedFrames) return EM_TRUE;
    PublishBench(Json(b).c_str());
    return EM_FALSE;
}

}  // namespace

bool RunTreesBench(int copies, int multisampling) {
    emscripten_set_canvas_element_size("#canvas", kWidth, kHeight);
    if (WebGlCanvas::OpenContext(multisampling) <= 0) return false;
    scenes::BuildTreesScene(copies);
    auto* bench = new Bench;  // lives as long as the page
    bench->copies = copies;
    bench->gpu = PageGpu();
    emscripten_request_animation_frame_loop(Frame, bench);
    return true;
}

}  // namespace web
