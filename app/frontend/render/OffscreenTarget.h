#pragma once
// A framebuffer of our own to render into when there is no window (screenshots, the frame
// benchmark, tests), and reading a finished frame back.
#include "app/frontend/render/Gl.h"
#include "app/frontend/render/PixelImage.h"

namespace frontend {

class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return framebuffer_ != 0; }
    // Binds it; renderers made while it is bound draw their frames into it.
    void Bind() const;
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_, height_;
};

// What the bound framebuffer holds, top row first.
PixelImage ReadFrame(int width, int height);
// The GL driver's name, as GL_RENDERER gives it ("llvmpipe (LLVM 15...)" in software).
const char* RendererName();

}  // namespace frontend
