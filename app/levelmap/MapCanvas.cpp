/*
 * Fills shapes given in ground metres into an RGB image and encodes it as a PNG. Disc, Line and
 * Box turn their shape into corners for Polygon, and BoxOutline gets there through four Lines.
 * Polygon works row by row and hands each pixel to Blend, which mixes it over what is already
 * there, so later shapes cover earlier ones. Only x and z count; a point's height is ignored.
 */
#include "app/levelmap/MapCanvas.h"

#include <algorithm>
#include <cmath>

#include <stb/stb_image_write.h>

#include "platform/engine/DataFolder.h"

namespace app::levelmap {

using engine::Color;
using engine::Vector3;

MapCanvas::MapCanvas(float minX, float minZ, float maxX, float maxZ, float pixelsPerMetre)
    : minX_(minX), maxZ_(maxZ), scale_(pixelsPerMetre) {
    // Rounded up so a part pixel at the edge is kept: 10.3 m at 2 pixels per metre gives 21. The
    // floor of 1 keeps the picture from having no pixels.
    width_ = std::max(1, static_cast<int>(std::ceil((maxX - minX) * scale_)));
    height_ = std::max(1, static_cast<int>(std::ceil((maxZ - minZ) * scale_)));
    pixels_.assign(static_cast<std::size_t>(width_ * height_), Pixel{});
}

// Pixels outside the picture are dropped, so shapes may overhang its edges. A channel at 100 under
// a colour of 1 with alpha 0.5 becomes 50 + 127.5, rounded to 178.
void MapCanvas::Blend(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Pixel& p = pixels_[static_cast<std::size_t>(y * width_ + x)];
    auto mix = [&](uint8_t was, float now) {
        float v = static_cast<float>(was) * (1 - c.a) + std::clamp(now, 0.0f, 1.0f) * 255 * c.a;
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    p = {mix(p.r, c.r), mix(p.g, c.g), mix(p.b, c.b)};
}

void MapCanvas::Polygon(const std::vector<Vector3>& corners, Color color) {
    if (corners.size() < 3) return;
    float top = 1e30f, bottom = -1e30f;
    for (Vector3 c : corners) {
        top = std::min(top, PixelY(c.z));
        bottom = std::max(bottom, PixelY(c.z));
    }
    int y0 = std::max(0, static_cast<int>(std::floor(top)));
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y <= y1; ++y) {
        // Rows are sampled at the pixel's centre. One span from the leftmost to the rightmost
        // crossing is filled, which is why the corners must form a convex shape.
        float row = static_cast<float>(y) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vector3 a = corners[i], b = corners[(i + 1) % corners.size()];
            float ya = PixelY(a.z), yb = PixelY(b.z);
            // A level edge has both ends on the same side and is skipped here, so the division
            // below never has a zero divisor.
            if ((row < ya) == (row < yb)) continue;  // the edge does not cross this row
            float t = (row - ya) / (yb - ya);
            float x = PixelX(a.x) + (PixelX(b.x) - PixelX(a.x)) * t;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        // The right column is left out, so shapes sharing an edge do not blend a column twice: 2.4
        // to 5.6 fills columns 2 to 5.
        int x0 = std::max(0, static_cast<int>(std::lround(left)));
        int x1 = std::min(width_ - 1, static_cast<int>(std::lround(right)) - 1);
        for (int x = x0; x <= x1; ++x) Blend(x, y, color);
    }
}

void MapCanvas::Disc(Vector3 centre, float radius, Color color) {
    std::vector<Vector3> corners;
    constexpr int kSides = 20;
    // Corners sit on the circle and the sides cut slightly inside it: at radius 10 a side's middle
    // is about 9.88 out.
    for (int i = 0; i < kSides; ++i) {
        float a = 2 * 3.14159265f * static_cast<float>(i) / kSides;
        corners.push_back({centre.x + radius * std::cos(a), 0, centre.z + radius * std::sin(a)});
    }
    Polygon(corners, color);
}

void MapCanvas::Line(Vector3 a, Vector3 b, float width, Color color) {
    Vector3 along{b.x - a.x, 0, b.z - a.z};
    // Points this close give no direction to set the width across.
    if (along.Magnitude() < 1e-5f) return;
    Vector3 side = Vector3{along.z, 0, -along.x}.Normalized() * (width * 0.5f);
    Polygon({a - side, b - side, b + side, a + side}, color);
}

void MapCanvas::Box(Vector3 centre, float yaw, float sizeX, float sizeZ, Color color) {
    engine::Quaternion turn = engine::Quaternion::FromAngles(0, yaw, 0);
    float x = sizeX * 0.5f, z = sizeZ * 0.5f;
    Polygon({centre + turn * Vector3{-x, 0, -z}, centre + turn * Vector3{-x, 0, z},
             centre + turn * Vector3{x, 0, z}, centre + turn * Vector3{x, 0, -z}},
            color);
}

void MapCanvas::BoxOutline(Vector3 centre, float yaw, float sizeX, float sizeZ, float width,
                           Color color) {
    engine::Quaternion turn = engine::Quaternion::FromAngles(0, yaw, 0);
    float x = sizeX * 0.5f, z = sizeZ * 0.5f;
    Vector3 c[4] = {centre + turn * Vector3{-x, 0, -z}, centre + turn * Vector3{-x, 0, z},
                    centre + turn * Vector3{x, 0, z}, centre + turn * Vector3{x, 0, -z}};
    for (int i = 0; i < 4; ++i) Line(c[i], c[(i + 1) % 4], width, color);
}

bool MapCanvas::WritePng(const std::string& path, std::string& error) const {
    std::string bytes;
    auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
    };
    // The stride of width_ * 3 relies on Pixel being exactly three packed bytes.
    if (!stbi_write_png_to_func(append, &bytes, width_, height_, 3, pixels_.data(), width_ * 3)) {
        error = "cannot encode the picture";
        return false;
    }
    // Written beside and renamed over, so a failed run never leaves half a picture.
    return engine::DataFolder::WriteTextAtomic(path, bytes, &error);
}

}  // namespace app::levelmap
