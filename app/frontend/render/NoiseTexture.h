#pragma once
// Tiling textures of smooth random values, made once, that shaders sample for the ground's and
// the road's variation instead of computing noise per pixel: one octave, and the ground's two
// octaves baked into one texture so its pixels pay one fetch, not two.
#include "app/frontend/render/Gl.h"

namespace frontend {

class NoiseTexture {
  public:
    static constexpr int kSize = 64;
    // The second octave's frequency over the first's; the layered texture has this many texels
    // for each of the single one's, so the finer octave is as sharp in it as alone.
    static constexpr int kOctaveRatio = 8;
    NoiseTexture();
    ~NoiseTexture();
    NoiseTexture(const NoiseTexture&) = delete;
    NoiseTexture& operator=(const NoiseTexture&) = delete;
    GLuint texture() const { return single_; }
    // 0.6 of the noise plus 0.4 of it at kOctaveRatio times the frequency, tiling like it.
    GLuint layered() const { return layered_; }

  private:
    GLuint single_ = 0, layered_ = 0;
};

}  // namespace frontend
