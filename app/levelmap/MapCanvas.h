#pragma once
// A picture drawn from above in metres: filled polygons, discs and lines over an RGB image,
// written out as a PNG.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace app::levelmap {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0;
};

class MapCanvas {
  public:
    // Shows the ground from (minX, minZ) to (maxX, maxZ) at `pixelsPerMetre`, +z up the page.
    MapCanvas(float minX, float minZ, float maxX, float maxZ, float pixelsPerMetre);

    // A convex polygon, its corners on the ground (x, z) in order round it.
    void Polygon(const std::vector<engine::Vector3>& corners, engine::Color color);
    void Disc(engine::Vector3 centre, float radius, engine::Color color);
    void Line(engine::Vector3 a, engine::Vector3 b, float width, engine::Color color);
    // A rectangle of `size` (x across, z along) turned `yaw` degrees about `centre`.
    void Box(engine::Vector3 centre, float yaw, float sizeX, float sizeZ, engine::Color color);
    void BoxOutline(engine::Vector3 centre, float yaw, float sizeX, float sizeZ, float width,
                    engine::Color color);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    // False, with `error` set, when the file cannot be written.
    bool WritePng(const std::string& path, std::string& error) const;

  private:
    float PixelX(float x) const { return (x - minX_) * scale_; }
    float PixelY(float z) const { return (maxZ_ - z) * scale_; }
    void Blend(int x, int y, engine::Color c);

    float minX_, maxZ_, scale_;
    int width_, height_;
    std::vector<Pixel> pixels_;
};

}  // namespace app::levelmap
