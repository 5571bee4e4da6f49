#include "app/web/html5/WebGlCanvas.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <string>

#include "app/web/Multisampling.h"
#include "platform/engine/Log.h"

namespace web {

namespace {

// clang-format off
// The GPU's own name where the browser tells it (else its masked one), from a throwaway
// context: the canvas's own must be made knowing whether to multisample.
EM_JS(char*, PageGpuName, (), {
    var gl = document.createElement("canvas").getContext("webgl2");
    if (!gl) return stringToNewUTF8("");
    var debug = gl.getExtension("WEBGL_debug_renderer_info");
    var name = String(gl.getParameter(debug ? debug.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    var lose = gl.getExtension("WEBGL_lose_context");
    if (lose) lose.loseContext();
    return stringToNewUTF8(name);
});
// clang-format on

}  // namespace

std::string PageGpu() {
    char* name = PageGpuName();
    std::string out = name ? name : "";
    free(name);
    return out;
}

int WebGlCanvas::OpenContext(int multisampling) {
    // On SwiftShader multisampling made the trees scene's frame 2.5 to 3.6 times as long.
    std::string gpu = multisampling < 0 ? PageGpu() : "";
    multisampling = Multisamples(multisampling, gpu) ? 1 : 0;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.antialias = multisampling != 0;
    attributes.depth = EM_TRUE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0 ||
        emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        engine::Log::Warning("This browser has no WebGL 2: the game runs without pictures");
        return 0;
    }
    engine::Log::Info(std::string("Canvas: ") +
                      reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
                      (gpu.empty() ? "" : " on " + gpu) +
                      (multisampling ? ", multisampled" : ", not multisampled"));
    return static_cast<int>(context);
}

std::unique_ptr<WebGlCanvas> WebGlCanvas::Open(std::unique_ptr<frontend::TextRasterizer> text,
                                               int multisampling) {
    int context = OpenContext(multisampling);
    if (context <= 0) return nullptr;
    // The renderer makes its programs and buffers now, with the context current.
    return std::unique_ptr<WebGlCanvas>(new WebGlCanvas(context, std::move(text)));
}

WebGlCanvas::WebGlCanvas(int context, std::unique_ptr<frontend::TextRasterizer> text)
    : context_(context), text_(std::move(text)), renderer_(*text_) {}

void WebGlCanvas::SetLayers(std::vector<frontend::ScreenLayer*> above,
                            std::vector<frontend::ScreenLayer*> below) {
    renderer_.SetLayers(std::move(above), std::move(below));
}

void WebGlCanvas::Draw(const frontend::ScreenShape& screen, const frontend::UiFeedback& feedback) {
    emscripten_webgl_make_context_current(context_);
    renderer_.Render(screen, feedback);
}

}  // namespace web
