/*
 * Opens an OpenGL ES 3 context without a window and makes it current on the calling thread. Open
 * goes step by step from display to config, context and current surface; a step that cannot be got
 * round sets the error text and returns null. From the moment the HeadlessGl object exists, its
 * destructor releases whatever the steps so far have made. The display outlives the object, and
 * g_opened records that a context once succeeded.
 */
#include "app/desktop/egl/HeadlessGl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace desktop {

namespace {

std::string Code(EGLint e) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%04x", static_cast<unsigned>(e));
    return s;
}

// Matches a whole name in the space-separated list. Looking for "EGL_KHR_image" in
// "EGL_KHR_image_base" finds the text but meets '_' after it, so the search goes on from the next
// character.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    std::size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

// Mesa's surfaceless platform needs no display server; without it, the default display.
EGLDisplay OpenDisplay() {
    // EGL returns null here when it has no client extensions to report, which HasExtension takes
    // as not found.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay d =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            // A failure on this path is not final: control falls through to the default display.
            if (d != EGL_NO_DISPLAY) return d;
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

bool g_opened = false;

}  // namespace

bool HeadlessGl::everOpened() {
    return g_opened;
}

std::unique_ptr<HeadlessGl> HeadlessGl::Open(std::string& error) {
    EGLDisplay display = OpenDisplay();
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = "EGL has no display (" + Code(eglGetError()) + ")";
        return nullptr;
    }
    // Owned from here on, so each early return below cleans up through the destructor; members
    // still null are skipped there.
    std::unique_ptr<HeadlessGl> gl(new HeadlessGl());
    gl->display_ = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL offers no OpenGL ES";
        return nullptr;
    }
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, configAttribs, &config, 1, &count);
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                     EGL_NONE};
    // With no matching config the context is still tried with a null one, which drivers that
    // support contexts without a config accept.
    gl->context_ =
        eglCreateContext(display, count > 0 ? config : nullptr, EGL_NO_CONTEXT, contextAttribs);
    if (gl->context_ == EGL_NO_CONTEXT) {
        gl->context_ = nullptr;
        error = "EGL cannot make an OpenGL ES 3 context (" + Code(eglGetError()) + ")";
        return nullptr;
    }
    // Frames go to framebuffers of our own; a 1x1 pbuffer stands in where a driver wants a
    // surface to be current at all.
    bool current = eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, gl->context_);
    // The pbuffer needs a config to be made from, so this second try is left out when none was
    // found.
    if (!current && count > 0) {
        const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        gl->surface_ = eglCreatePbufferSurface(display, config, pbufferAttribs);
        if (gl->surface_ == EGL_NO_SURFACE) gl->surface_ = nullptr;
        current = gl->surface_ && eglMakeCurrent(display, gl->surface_, gl->surface_, gl->context_);
    }
    if (!current) {
        error = "EGL cannot make its context current (" + Code(eglGetError()) + ")";
        return nullptr;
    }
    // Set after the context is current and never cleared, so everOpened stays true once the object
    // is gone.
    g_opened = true;
    return gl;
}

HeadlessGl::~HeadlessGl() {
    if (!display_) return;
    // The context is let go first, because EGL puts off destroying one that is still current.
    // Destroy the object on the thread that opened it, as this call affects just the calling
    // thread.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    // The display stays initialised: the next context opens on it at once, and the driver
    // stays loaded for the process's life (it is one display per process either way).
    eglReleaseThread();
}

}  // namespace desktop
