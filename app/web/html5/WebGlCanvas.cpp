#include "app/web/html5/WebGlCanvas.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <memory>

#include "platform/engine/Log.h"

namespace web {

std::unique_ptr<WebGlCanvas> WebGlCanvas::Open() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_TRUE;
    attributes.depth = EM_TRUE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0 ||
        emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        engine::Log::Warning("This browser has no WebGL 2: the game runs without pictures");
        return nullptr;
    }
    engine::Log::Info(std::string("Canvas: ") +
                      reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return std::unique_ptr<WebGlCanvas>(new WebGlCanvas(static_cast<int>(context)));
}

void WebGlCanvas::Draw(int pixelW, int pixelH, const desktop::UiFeedback& /*feedback*/) {
    emscripten_webgl_make_context_current(context_);
    glViewport(0, 0, pixelW, pixelH);
    glClearColor(0.53f, 0.72f, 0.9f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace web
