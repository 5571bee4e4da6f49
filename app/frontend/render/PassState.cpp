#include "app/frontend/render/PassState.h"

namespace frontend {

namespace {

void Toggle(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

}  // namespace

GlState::GlState() {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    frameTarget_ = static_cast<GLuint>(bound);
}

void GlState::Apply(const PassState& s) {
    bool all = !known_;
    const PassState& was = now_;
    if (all || s.target != was.target) {
        glBindFramebuffer(GL_FRAMEBUFFER, s.target);
        ++changes_;
    }
    if (all || s.program != was.program) {
        glUseProgram(s.program);
        ++changes_;
    }
    if (all || s.width != was.width || s.height != was.height) {
        glViewport(0, 0, s.width, s.height);
        ++changes_;
    }
    if (all || s.depthTest != was.depthTest) {
        Toggle(GL_DEPTH_TEST, s.depthTest);
        ++changes_;
    }
    if (all) {
        // Every pass that tests depth lets a surface at the same depth through (the sky at the
        // far plane, a second look over the first).
        glDepthFunc(GL_LEQUAL);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // A mesh's outside faces are wound clockwise as seen, in our left-handed world.
        glFrontFace(GL_CW);
        changes_ += 3;
    }
    if (all || s.depthWrite != was.depthWrite) {
        glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
        ++changes_;
    }
    if (all || s.blend != was.blend) {
        Toggle(GL_BLEND, s.blend != Blend::Off);
        ++changes_;
    }
    if (all || s.cull != was.cull) {
        Toggle(GL_CULL_FACE, s.cull != Cull::Off);
        if (s.cull != Cull::Off) glCullFace(s.cull == Cull::Front ? GL_FRONT : GL_BACK);
        ++changes_;
    }
    bool offset = s.offsetFactor != 0 || s.offsetUnits != 0;
    bool wasOffset = was.offsetFactor != 0 || was.offsetUnits != 0;
    if (all || offset != wasOffset) {
        Toggle(GL_POLYGON_OFFSET_FILL, offset);
        ++changes_;
    }
    if (offset && (all || s.offsetFactor != was.offsetFactor || s.offsetUnits != was.offsetUnits)) {
        glPolygonOffset(s.offsetFactor, s.offsetUnits);
        ++changes_;
    }
    now_ = s;
    known_ = true;
}

}  // namespace frontend
