#pragma once
// A tiling texture of smooth random values, made once, that shaders sample for the ground's and
// the road's variation instead of computing noise per pixel.
#include "app/frontend/render/Gl.h"

namespace frontend {

class NoiseTexture {
  public:
    static constexpr int kSize = 64;
    NoiseTexture();
    ~NoiseTexture();
    NoiseTexture(const NoiseTexture&) = delete;
    NoiseTexture& operator=(const NoiseTexture&) = delete;
    GLuint texture() const { return texture_; }

  private:
    GLuint texture_ = 0;
};

}  // namespace frontend
