#pragma once
// A depth texture seen from the sun, sampled with comparison for soft shadow edges.
#include "app/frontend/render/Gl.h"

namespace frontend {

class ShadowMap {
  public:
    static constexpr int kSize = 1024;
    ShadowMap();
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
