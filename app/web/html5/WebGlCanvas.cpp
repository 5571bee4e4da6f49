#include "app/web/html5/WebGlCanvas.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include "platform/engine/Log.h"

namespace web {

int WebGlCanvas::OpenContext(int multisampling) {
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
                      reinterpret_cast<const char*>(glGetString(GL_VERSION)));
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
