#pragma once
// A depth texture seen from the sun, sampled with comparison for soft shadow edges.
#include "app/frontend/render/Gl.h"
#include "app/frontend/render/PassState.h"

namespace frontend {

class ShadowMap {
  public:
    static constexpr int kSize = 1024;
    // Made through `gl`, which binds its framebuffer to set it up.
    explicit ShadowMap(GlState& gl);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    GLuint framebuffer() const { return framebuffer_; }
    GLuint texture() const { return texture_; }
    bool ok() const { return framebuffer_ != 0; }

  private:
    GLuint texture_ = 0, framebuffer_ = 0;
};

}  // namespace frontend
