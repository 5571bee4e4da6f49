#pragma once
// Fills flat-coloured triangles with a depth test. Depth is 1/z of the camera space, which
// varies linearly across the screen, so one plane equation per triangle gives every pixel's.
#include <vector>

#include "app/desktop/Framebuffer.h"

namespace desktop {

struct ScreenVertex {
    float x, y;  // pixels
    float invZ;  // 1 / camera-space depth
};

class Rasterizer {
  public:
    // Sizes the depth buffer to the frame and clears it to "infinitely far".
    void Begin(const Framebuffer& fb);
    void Fill(Framebuffer& fb, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
              Pixel color);
    long pixelsWritten() const { return written_; }

  private:
    std::vector<float> depth_;
    int width_ = 0, height_ = 0;
    long written_ = 0;
};

}  // namespace desktop
