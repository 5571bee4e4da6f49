#pragma once
// The frame the software renderer draws into: 0xAARRGGBB pixels, row by row from the top.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/UiRect.h"

namespace desktop {

using Pixel = uint32_t;

inline Pixel PackColor(engine::Color c) {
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

class Framebuffer {
  public:
    Framebuffer(int width = 0, int height = 0) { Resize(width, height); }
    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }
    Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    void Clear(Pixel p);
    // Blends `color` (its alpha times `alpha`) over the pixels of the rectangle, clipped.
    void FillRect(const engine::Rect& r, engine::Color color, float alpha = 1);
    void FillEllipse(const engine::Rect& r, engine::Color color, float alpha = 1);
    void FillRoundedRect(const engine::Rect& r, float radius, engine::Color color, float alpha = 1);
    // One blended horizontal run [x0, x1) on row y, clipped.
    void BlendSpan(int y, int x0, int x1, Pixel rgb, int alpha255);
    // Blends a coverage mask (one byte a pixel) with its top-left at (x, y).
    void BlendMask(int x, int y, int w, int h, const uint8_t* mask, engine::Color color,
                   float alpha = 1);
    void DrawLine(float x0, float y0, float x1, float y1, float thickness, engine::Color color,
                  float alpha = 1);

  private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace desktop
