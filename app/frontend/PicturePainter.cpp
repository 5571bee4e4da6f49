#include "app/frontend/PicturePainter.h"

#include <algorithm>

namespace frontend {

using namespace engine;

void PaintPicture(ScreenPainter& painter, const Picture& picture, const Rect& box, Color tint,
                  float alpha) {
    float aspect = picture.aspect > 0 ? picture.aspect : 1;
    float w = std::min(box.width, box.height * aspect), h = w / aspect;
    float x0 = box.x + (box.width - w) / 2, y0 = box.y + (box.height - h) / 2;
    auto at = [&](Vector2 p) { return Vector2{x0 + p.x * w, y0 + p.y * h}; };
    for (const PictureShape& s : picture.shapes) {
        Color c{s.color.r * tint.r, s.color.g * tint.g, s.color.b * tint.b, s.color.a * tint.a};
        Rect r{x0 + s.x * w, y0 + s.y * h, s.w * w, s.h * h};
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
                painter.StrokeEllipse(r, std::max(1.0f, s.extra * r.width), c, alpha);
                break;
            case PictureShape::Kind::Triangle:
                painter.FillTriangle(at(s.a), at(s.b), at(s.c), c, alpha);
                break;
        }
    }
}

}  // namespace frontend
