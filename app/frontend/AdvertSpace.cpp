/*
 * Works out, in pixels, where each banner lies and what rectangle is left for the game. Both
 * answers start from the screen less its insets, and SafeArea places banners with the same
 * function as BannerRects, so the two agree. Banner state is read afresh from AdDisplay on each
 * call and nothing is kept between calls.
 */
#include "app/frontend/AdvertSpace.h"

#include <algorithm>

namespace frontend {

using engine::Rect;

namespace {

// Each inset is capped at half its dimension, so opposite insets can at worst meet in the middle
// and the area's size does not go negative.
Rect Inset(const ScreenShape& s) {
    float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    float l = std::clamp(s.insets.left, 0.0f, w / 2), r = std::clamp(s.insets.right, 0.0f, w / 2);
    float t = std::clamp(s.insets.top, 0.0f, h / 2), b = std::clamp(s.insets.bottom, 0.0f, h / 2);
    return {l, t, w - l - r, h - t - b};
}

bool TopBand(ads::AdPosition p) {
    return p == ads::AdPosition::Top || p == ads::AdPosition::TopLeft ||
           p == ads::AdPosition::TopRight;
}

bool BottomBand(ads::AdPosition p) {
    return p == ads::AdPosition::Bottom || p == ads::AdPosition::BottomLeft ||
           p == ads::AdPosition::BottomRight;
}

}  // namespace

Rect BannerRect(ads::AdSize sizeDp, ads::AdPosition position, const ScreenShape& screen) {
    Rect area = Inset(screen);
    float k = std::max(0.1f, screen.density);
    // A full-width adaptive banner takes the width it is given.
    float w = sizeDp.width > 0 ? static_cast<float>(sizeDp.width) * k : area.width;
    w = std::min(area.width, w);
    // A height of zero or less counts as 1 dp. At density 2 a 320 by 50 dp banner becomes 640 by
    // 100 pixels, cut down if the area is smaller.
    float h = std::min(area.height, static_cast<float>(std::max(1, sizeDp.height)) * k);
    float left = area.x, right = area.x + area.width - w, middle = area.x + (area.width - w) / 2;
    float top = area.y, bottom = area.y + area.height - h, centre = area.y + (area.height - h) / 2;
    switch (position) {
        case ads::AdPosition::Top:
            return {middle, top, w, h};
        case ads::AdPosition::Bottom:
            return {middle, bottom, w, h};
        case ads::AdPosition::TopLeft:
            return {left, top, w, h};
        case ads::AdPosition::TopRight:
            return {right, top, w, h};
        case ads::AdPosition::BottomLeft:
            return {left, bottom, w, h};
        case ads::AdPosition::BottomRight:
            return {right, bottom, w, h};
        case ads::AdPosition::Center:
            break;
    }
    return {middle, centre, w, h};
}

std::vector<Rect> BannerRects(const ScreenShape& screen) {
    std::vector<Rect> out;
    for (const ads::BannerState& b : ads::AdDisplay::Banners())
        if (b.visible) out.push_back(BannerRect(b.size, b.position, screen));
    return out;
}

Rect SafeArea(const ScreenShape& screen) {
    Rect area = Inset(screen);
    float top = area.y, bottom = area.y + area.height;
    // Bands on the same edge overlap instead of adding up, so the tallest decides. On a 1280 by
    // 720 screen without insets, a 100 pixel top banner leaves y 100 to 720. Centre banners take
    // nothing.
    for (const ads::BannerState& b : ads::AdDisplay::Banners()) {
        if (!b.visible) continue;
        Rect r = BannerRect(b.size, b.position, screen);
        if (TopBand(b.position)) top = std::max(top, r.y + r.height);
        if (BottomBand(b.position)) bottom = std::min(bottom, r.y);
    }
    if (bottom - top < area.height / 2) return area;  // banners that big leave no game: ignore
    return {area.x, top, area.width, bottom - top};
}

}  // namespace frontend
