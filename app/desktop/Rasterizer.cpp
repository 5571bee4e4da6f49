/*
 * Draws triangles row by row into a frame, keeping for each pixel the nearest surface seen so far.
 * Begin must run before the first Fill of a frame: it clears the depths and records the size that
 * Fill clips to and uses as the row stride of both buffers, so the same frame must be passed to
 * both.
 */
#include "app/desktop/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {

void Rasterizer::Begin(const Framebuffer& fb) {
    width_ = fb.width();
    height_ = fb.height();
    depth_.assign(static_cast<std::size_t>(width_) * height_, 0.0f);
    written_ = 0;
}

void Rasterizer::Fill(Framebuffer& fb, const ScreenVertex& a, const ScreenVertex& b,
                      const ScreenVertex& c, Pixel color) {
    float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // The area is twice the triangle's and signed; only its size is tested, so both windings are
    // drawn. Slivers are dropped because the plane equation divides by it.
    if (std::fabs(area) < 1e-6f) return;
    // invZ = A x + B y + C across the triangle.
    float A = ((b.invZ - a.invZ) * (c.y - a.y) - (c.invZ - a.invZ) * (b.y - a.y)) / area;
    float B = ((c.invZ - a.invZ) * (b.x - a.x) - (b.invZ - a.invZ) * (c.x - a.x)) / area;
    float C = a.invZ - A * a.x - B * a.y;

    const ScreenVertex* v[3] = {&a, &b, &c};
    std::sort(v, v + 3, [](const ScreenVertex* p, const ScreenVertex* q) { return p->y < q->y; });
    const ScreenVertex &top = *v[0], &mid = *v[1], &bottom = *v[2];
    // A row belongs to the triangle if its centre does. A top at 2.3 gives ceil(1.8) = 2, centre
    // 2.5; a bottom at 4.5 gives an exclusive end of 4, leaving row 4 to the triangle below, so a
    // shared edge is not drawn twice.
    int y0 = std::max(0, static_cast<int>(std::ceil(top.y - 0.5f)));
    int y1 = std::min(height_, static_cast<int>(std::ceil(bottom.y - 0.5f)));
    auto edgeX = [](const ScreenVertex& p, const ScreenVertex& q, float y) {
        return q.y == p.y ? p.x : p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
    };
    Pixel opaque = color | 0xff000000u;
    for (int y = y0; y < y1; ++y) {
        float sy = static_cast<float>(y) + 0.5f;
        float xl = edgeX(top, bottom, sy);
        float xr = sy < mid.y ? edgeX(top, mid, sy) : edgeX(mid, bottom, sy);
        if (xl > xr) std::swap(xl, xr);
        int x0 = std::max(0, static_cast<int>(std::ceil(xl - 0.5f)));
        int x1 = std::min(width_, static_cast<int>(std::ceil(xr - 0.5f)));
        if (x0 >= x1) continue;
        float* zrow = depth_.data() + static_cast<std::size_t>(y) * width_;
        Pixel* prow = fb.data() + static_cast<std::size_t>(y) * width_;
        float z = A * (static_cast<float>(x0) + 0.5f) + B * sy + C;
        for (int x = x0; x < x1; ++x, z += A) {
            // Larger 1/z is nearer, and on a tie the pixel drawn first stays.
            if (z > zrow[x]) {
                zrow[x] = z;
                prow[x] = opaque;
                ++written_;
            }
        }
    }
}

}  // namespace desktop
