/*
 * Rasterizes flat shapes and coverage masks on the CPU into one row-major pixel array. Each filled
 * shape reduces to horizontal runs that go through BlendSpan, which does the horizontal clipping
 * and picks between a plain fill and a per-pixel blend; masks carry their own alpha per pixel and
 * so clip and blend by themselves. Callers of BlendSpan turn colour and opacity into a packed
 * pixel and a 0..255 alpha once per shape.
 */
#include "app/desktop/Framebuffer.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

int Alpha255(engine::Color c, float alpha) {
    return static_cast<int>(engine::math::Clamp01(c.a * alpha) * 255.0f + 0.5f);
}

// Red and blue share one multiply. A weighted channel sum is at most 255 * 255 + 128 = 65153,
// which fits in 16 bits, so blue cannot carry into red.
inline Pixel Blend(Pixel dst, Pixel src, int a) {
    // Per-channel lerp in 8-bit fixed point; exact at a == 0 and a == 255.
    uint32_t rb = ((src & 0xff00ffu) * static_cast<uint32_t>(a) +
                   (dst & 0xff00ffu) * static_cast<uint32_t>(255 - a) + 0x800080u) >>
                  8;
    uint32_t g = ((src & 0x00ff00u) * static_cast<uint32_t>(a) +
                  (dst & 0x00ff00u) * static_cast<uint32_t>(255 - a) + 0x008000u) >>
                 8;
    return 0xff000000u | (rb & 0xff00ffu) | (g & 0x00ff00u);
}

}  // namespace

void Framebuffer::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Widened before multiplying so the product is not computed in int. Old contents are lost:
    // every pixel becomes opaque black.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0xff000000u);
}

void Framebuffer::Clear(Pixel p) {
    std::fill(pixels_.begin(), pixels_.end(), p);
}

void Framebuffer::BlendSpan(int y, int x0, int x1, Pixel rgb, int a) {
    if (y < 0 || y >= height_ || a <= 0) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_);
    if (x0 >= x1) return;
    Pixel* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
    // Opaque runs overwrite the row without reading it.
    if (a >= 255) {
        std::fill(row + x0, row + x1, rgb | 0xff000000u);
        return;
    }
    for (int x = x0; x < x1; ++x) row[x] = Blend(row[x], rgb, a);
}

void Framebuffer::FillRect(const engine::Rect& r, engine::Color color, float alpha) {
    int a = Alpha255(color, alpha);
    Pixel rgb = PackColor(color);
    // Rounds both edges rather than the width, so rectangles that share an edge meet without a
    // gap: x 0.4 and width 10.2 cover columns 0 to 10, and a neighbour at 10.6 starts at 11.
    int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.width));
    int y0 = std::max(0, static_cast<int>(std::lround(r.y)));
    int y1 = std::min(height_, static_cast<int>(std::lround(r.y + r.height)));
    for (int y = y0; y < y1; ++y) BlendSpan(y, x0, x1, rgb, a);
}

void Framebuffer::FillEllipse(const engine::Rect& r, engine::Color color, float alpha) {
    int a = Alpha255(color, alpha);
    Pixel rgb = PackColor(color);
    float cx = r.x + r.width / 2, cy = r.y + r.height / 2, rx = r.width / 2, ry = r.height / 2;
    if (rx <= 0 || ry <= 0) return;
    int y0 = std::max(0, static_cast<int>(std::floor(r.y))),
        y1 = std::min(height_, static_cast<int>(std::ceil(r.y + r.height)));
    for (int y = y0; y < y1; ++y) {
        // Measured at the pixel row's centre, as a fraction of the vertical radius. For a 20 by 20
        // circle at the origin, row 4 gives -0.55, a half width of 8.35 and the run [2, 18).
        float dy = (y + 0.5f - cy) / ry;
        if (dy * dy > 1) continue;
        float half = rx * std::sqrt(1 - dy * dy);
        BlendSpan(y, static_cast<int>(std::lround(cx - half)),
                  static_cast<int>(std::lround(cx + half)), rgb, a);
    }
}

void Framebuffer::FillRoundedRect(const engine::Rect& r, float radius, engine::Color color,
                                  float alpha) {
    // Capped at half the shorter side so opposite corners cannot overlap.
    radius = std::min({radius, r.width / 2, r.height / 2});
    if (radius < 1.5f) return FillRect(r, color, alpha);
    int a = Alpha255(color, alpha);
    Pixel rgb = PackColor(color);
    int y0 = std::max(0, static_cast<int>(std::lround(r.y))),
        y1 = std::min(height_, static_cast<int>(std::lround(r.y + r.height)));
    for (int y = y0; y < y1; ++y) {
        float py = y + 0.5f;
        float inset = 0;
        float d = 0;
        if (py < r.y + radius)
            d = r.y + radius - py;
        else if (py > r.y + r.height - radius)
            d = py - (r.y + r.height - radius);
        // How far the corner arc pulls this row in: with radius 10, the top row has d = 9.5 and an
        // inset of about 6.9. The max keeps float error from giving sqrt a negative number.
        if (d > 0) inset = radius - std::sqrt(std::max(0.0f, radius * radius - d * d));
        BlendSpan(y, static_cast<int>(std::lround(r.x + inset)),
                  static_cast<int>(std::lround(r.x + r.width - inset)), rgb, a);
    }
}

void Framebuffer::BlendMask(int x, int y, int w, int h, const uint8_t* mask, engine::Color color,
                            float alpha) {
    int a = Alpha255(color, alpha);
    if (a <= 0) return;
    Pixel rgb = PackColor(color);
    // Skips the mask's part that hangs off the top or left: at x = -3, mask column 3 lands on
    // screen column 0.
    int sx0 = std::max(0, -x), sy0 = std::max(0, -y);
    int sx1 = std::min(w, width_ - x), sy1 = std::min(h, height_ - y);
    for (int sy = sy0; sy < sy1; ++sy) {
        const uint8_t* m = mask + static_cast<std::size_t>(sy) * w;
        Pixel* row = pixels_.data() + static_cast<std::size_t>(y + sy) * width_ + x;
        for (int sx = sx0; sx < sx1; ++sx)
            if (m[sx]) row[sx] = Blend(row[sx], rgb, (m[sx] * a + 127) / 255);
    }
}

void Framebuffer::DrawLine(float x0, float y0, float x1, float y1, float thickness,
                           engine::Color color, float alpha) {
    float len = std::hypot(x1 - x0, y1 - y0);
    // Stamps squares about half a thickness apart: length 100 at thickness 10 takes 20 steps, so
    // 21 squares. At least one step keeps the division below valid for a zero-length line.
    int steps = std::max(1, static_cast<int>(len / std::max(1.0f, thickness * 0.5f)));
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        FillRect({x - thickness / 2, y - thickness / 2, thickness, thickness}, color, alpha);
    }
}

}  // namespace desktop
