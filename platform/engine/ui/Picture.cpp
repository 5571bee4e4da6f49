/*
 * Composes pictures from simple shapes and keeps two tables keyed by sprite name, one of pictures
 * and one of fallback kinds. The drawing calls append to the picture's shape list and return the
 * picture, so they chain; Band and Star break down into triangles. Each table is a local static
 * built on first use, so filling it does not depend on the order in which globals are initialised.
 */
#include "platform/engine/ui/Picture.h"

#include <cmath>

namespace engine {

Picture& Picture::Rect(float x, float y, float w, float h, Color c) {
    shapes.push_back({PictureShape::Kind::Rect, x, y, w, h, c, 0, {}, {}, {}});
    return *this;
}

Picture& Picture::Rounded(float x, float y, float w, float h, float radius, Color c) {
    shapes.push_back({PictureShape::Kind::Rounded, x, y, w, h, c, radius, {}, {}, {}});
    return *this;
}

Picture& Picture::Ellipse(float cx, float cy, float rx, float ry, Color c) {
    // Stored as a corner and a size: cx 0.5 with rx 0.2 becomes x 0.3 and w 0.4.
    shapes.push_back(
        {PictureShape::Kind::Ellipse, cx - rx, cy - ry, 2 * rx, 2 * ry, c, 0, {}, {}, {}});
    return *this;
}

Picture& Picture::Ring(float cx, float cy, float r, float thickness, Color c) {
    // Thickness is kept as a share of the full width: r 0.25 with thickness 0.05 stores 0.1. A
    // radius of zero stores 0 instead of dividing by it.
    shapes.push_back({PictureShape::Kind::Ring,
                      cx - r,
                      cy - r,
                      2 * r,
                      2 * r,
                      c,
                      r > 0 ? thickness / (2 * r) : 0,
                      {},
                      {},
                      {}});
    return *this;
}

Picture& Picture::Triangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    shapes.push_back({PictureShape::Kind::Triangle, 0, 0, 0, 0, color, 0, a, b, c});
    return *this;
}

Picture& Picture::Band(Vector2 a, Vector2 b, float thickness, Color c) {
    // Square in the drawn picture, where x is stretched by the aspect.
    Vector2 d{(b.x - a.x) * aspect, b.y - a.y};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 0) return *this;
    // Half the thickness along the normal, with x divided by the aspect to return to picture
    // units. At aspect 2, a vertical band of thickness 0.1 gets an x offset of 0.025 each side.
    // The corners are fixed here, so set the aspect before calling Band or Star.
    Vector2 off{-d.y / len * thickness / 2 / aspect, d.x / len * thickness / 2};
    Vector2 a0{a.x + off.x, a.y + off.y}, a1{a.x - off.x, a.y - off.y};
    Vector2 b0{b.x + off.x, b.y + off.y}, b1{b.x - off.x, b.y - off.y};
    Triangle(a0, b0, b1, c);
    return Triangle(a0, b1, a1, c);
}

Picture& Picture::Star(float cx, float cy, float r, Color c) {
    auto at = [&](float degrees, float radius) {
        float a = degrees * math::kRadiansPerDegree;
        return Vector2{cx + std::cos(a) * radius / aspect, cy + std::sin(a) * radius};
    };
    Vector2 centre{cx, cy};
    for (int k = 0; k < 5; ++k) {
        // With y pointing down, -90 degrees is straight up. Tips are 72 degrees apart and the
        // inner corners lie 36 to each side, so neighbouring points share one: -90 + 36 and -18 -
        // 36 are both -54.
        float tip = -90.0f + 72.0f * static_cast<float>(k);
        Triangle(centre, at(tip - 36, r * 0.4f), at(tip, r), c);
        Triangle(centre, at(tip, r), at(tip + 36, r * 0.4f), c);
    }
    return *this;
}

std::map<std::string, PictureBook::Entry, std::less<>>& PictureBook::book() {
    static std::map<std::string, Entry, std::less<>> pictures;
    return pictures;
}

void PictureBook::Put(const std::string& sprite, std::shared_ptr<const Picture> picture) {
    book()[sprite] = {std::move(picture), nullptr};
}

void PictureBook::PutLater(const std::string& sprite, Maker make) {
    book()[sprite] = {nullptr, std::move(make)};
}

const Picture* PictureBook::Find(std::string_view sprite) {
    auto& b = book();
    auto it = b.find(sprite);
    if (it == b.end()) return nullptr;
    Entry& e = it->second;
    // The maker runs once and is then dropped, so one that returned null is not tried again and
    // the sprite stays without a picture.
    if (!e.picture && e.make) {
        e.picture = e.make();
        e.make = nullptr;
    }
    // The book keeps its share of the picture; putting the same sprite again releases it, so don't
    // hold this pointer across that.
    return e.picture.get();
}

std::size_t PictureBook::size() {
    return book().size();
}

std::map<std::string, SpriteKind, std::less<>>& SpriteKinds::kinds() {
    static std::map<std::string, SpriteKind, std::less<>> all;
    return all;
}

void SpriteKinds::Put(const std::string& sprite, SpriteKind kind) {
    kinds()[sprite] = kind;
}

SpriteKind SpriteKinds::Of(std::string_view sprite) {
    auto& all = kinds();
    auto it = all.find(sprite);
    return it == all.end() ? SpriteKind::Rect : it->second;
}

}  // namespace engine
