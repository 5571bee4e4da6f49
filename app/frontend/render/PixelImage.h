/*
 * Packs colours into 32-bit pixels, takes their channels out again, and holds a grid of them that
 * starts out opaque black.
 */
#pragma once
// A frame read back from the GPU: 0xAARRGGBB pixels, row by row from the top.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace frontend {

using Pixel = uint32_t;

inline Pixel PackColor(engine::Color c) {
    // Adding 0.5 makes the cast round to nearest: a channel of 0.5 gives 128. The colour's own
    // alpha is ignored.
    auto ch = [](float v) { return static_cast<Pixel>(engine::math::Clamp01(v) * 255.0f + 0.5f); };
    return 0xff000000u | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}
inline uint8_t Red(Pixel p) {
    return static_cast<uint8_t>(p >> 16);
}
inline uint8_t Green(Pixel p) {
    return static_cast<uint8_t>(p >> 8);
}
inline uint8_t Blue(Pixel p) {
    return static_cast<uint8_t>(p);
}

class PixelImage {
  public:
    PixelImage(int width = 0, int height = 0) { Resize(width, height); }
    void Resize(int width, int height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        // Old contents are not kept, and pointers taken from data() may dangle afterwards.
        pixels_.assign(static_cast<std::size_t>(width_) * height_, 0xff000000u);
    }
    int width() const { return width_; }
    int height() const { return height_; }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }
    // No bounds check: x and y must lie inside the image.
    Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace frontend
