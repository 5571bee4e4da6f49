/*
 * Fits a picture of shapes into a screen box, then hands the shapes to the painter in list order,
 * so later ones cover earlier ones. Shape coordinates are fractions of the fitted area, and the
 * turn is applied to points after they have been scaled to pixels, so it does not skew a picture
 * that isn't square.
 */
#include "app/frontend/PicturePainter.h"

#include <algorithm>
#include <cmath>

namespace frontend {

using namespace engine;

void PaintPicture(ScreenPainter& painter, const Picture& picture, const Rect& box, Color tint,
                  float alpha, float degrees) {
    // An aspect of zero or less counts as square, which also keeps the division for the height
    // below valid.
    float aspect = picture.aspect > 0 ? picture.aspect : 1;
    // The tighter side decides: with aspect 1, a 200 by 100 box gives a 100 by 100 picture, and
    // the centring below leaves 50 pixels free on its left and right.
    float w = std::min(box.width, box.height * aspect), h = w / aspect;
    float x0 = box.x + (box.width - w) / 2, y0 = box.y + (box.height - h) / 2;
    const Vector2 mid = box.center();
    const float cs = std::cos(degrees * math::kRadiansPerDegree),
                sn = std::sin(degrees * math::kRadiansPerDegree);
    // Screen y points down, so this turns clockwise as seen.
    auto turned = [&](Vector2 p) {
        Vector2 d = p - mid;
        return Vector2{mid.x + d.x * cs - d.y * sn, mid.y + d.x * sn + d.y * cs};
    };
    auto at = [&](Vector2 p) { return turned({x0 + p.x * w, y0 + p.y * h}); };
    for (const PictureShape& s : picture.shapes) {
        Color c{s.color.r * tint.r, s.color.g * tint.g, s.color.b * tint.b, s.color.a * tint.a};
        Rect r{x0 + s.x * w, y0 + s.y * h, s.w * w, s.h * h};
        if (degrees != 0) {
            Vector2 centre = turned(r.center());
            r.x = centre.x - r.width / 2;
            r.y = centre.y - r.height / 2;
        }
        switch (s.kind) {
            case PictureShape::Kind::Rect:
                painter.FillRect(r, c, alpha);
                break;
            case PictureShape::Kind::Rounded:
                painter.FillRoundedRect(r, s.extra * w, c, alpha);
                break;
            case PictureShape::Kind::Ellipse:
                painter.FillEllipse(r, c, alpha);
                break;
            case PictureShape::Kind::Ring:
                // The line's thickness is a fraction of the ring's width, held to at least one
                // pixel so that a small picture keeps its ring.
                painter.StrokeEllipse(r, std::max(1.0f, s.extra * r.width), c, alpha);
                break;
            case PictureShape::Kind::Triangle:
                painter.FillTriangle(at(s.a), at(s.b), at(s.c), c, alpha);
                break;
        }
    }
}

}  // namespace frontend
