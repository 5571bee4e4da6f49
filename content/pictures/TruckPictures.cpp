/*
 * Turns a truck's mesh into a flat picture without perspective. TruckPicture rotates each triangle
 * to the showroom's angle, drops those facing away, gives the rest one shaded colour each and
 * gathers them as ProjectedTriangle. Only when all are gathered can it measure their bounds, fit
 * them to the unit square and paint them in order of depth.
 */
#include <algorithm>

#include "content/models/TruckModel.h"
#include "content/pictures/Pictures.h"

namespace content {

using namespace engine;

namespace {

struct ProjectedTriangle {
    Vector2 a, b, c;
    float depth;
    Color color;
};

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, 1};
}

}  // namespace

std::shared_ptr<const Picture> TruckPicture(const models::TruckShape& shape, Color paint,
                                            const Lighting& light) {
    // As the showroom stands it before its camera: its front 35 degrees off head-on, towards
    // its left side, seen from a little above.
    const Quaternion turn = Quaternion::FromAngles(0, 145, 0);
    const Quaternion look = Quaternion::FromAngles(13, 0, 0);
    std::vector<ProjectedTriangle> flats;
    for (const models::TruckPart& part : models::TruckParts(shape, paint)) {
        if (!part.mesh) continue;
        const MeshData& m = *part.mesh;
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vector3 w[3], p[3];
            for (int k = 0; k < 3; ++k) {
                // w has only the truck's turn and serves the light; p adds the camera's tilt and
                // serves the view.
                w[k] = turn * (part.at + m.positions[m.indices[i + k]]);
                p[k] = look * w[k];
            }
            Vector3 facing = Vector3::Cross(p[1] - p[0], p[2] - p[0]);
            // The view looks along +z. A triangle without area is dropped too, as it has no normal
            // to shade by.
            if (facing.z >= 0 || facing.Magnitude() <= 0) continue;  // turned away from the viewer
            Vector3 n = Vector3::Cross(w[1] - w[0], w[2] - w[0]).Normalized();
            // The whole triangle takes its first corner's colour, not a blend of the three.
            Color c = m.colors.empty() ? part.color : Times(m.colors[m.indices[i]], part.color);
            c = light.Shade(c, n);
            c = {std::min(1.0f, c.r), std::min(1.0f, c.g), std::min(1.0f, c.b), 1};
            flats.push_back({{p[0].x, p[0].y},
                             {p[1].x, p[1].y},
                             {p[2].x, p[2].y},
                             (p[0].z + p[1].z + p[2].z) / 3,
                             c});
        }
    }
    auto picture = std::make_shared<Picture>();
    if (flats.empty()) return picture;
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const ProjectedTriangle& f : flats)
        for (Vector2 v : {f.a, f.b, f.c}) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
    // Taken from the width for all four sides: a truck 2 wide and 1 high gets 0.12 round it and an
    // aspect of 2.24 / 1.24, about 1.81.
    const float margin = 0.06f * (x1 - x0);
    x0 -= margin, x1 += margin, y0 -= margin, y1 += margin;
    picture->aspect = (x1 - x0) / (y1 - y0);
    // Flips y, which runs up in the view and down in the picture. Each axis is stretched to 0..1
    // by itself, so the true proportions survive only in aspect.
    auto at = [&](Vector2 v) { return Vector2{(v.x - x0) / (x1 - x0), (y1 - v.y) / (y1 - y0)}; };
    // Farthest first, so nearer faces cover them.
    std::sort(
        flats.begin(), flats.end(),
        [](const ProjectedTriangle& a, const ProjectedTriangle& b) { return a.depth > b.depth; });
    picture->Ellipse(0.5f, 0.9f, 0.45f, 0.07f, {0, 0, 0, 0.25f});  // its shadow
    for (const ProjectedTriangle& f : flats) picture->Triangle(at(f.a), at(f.b), at(f.c), f.color);
    return picture;
}

}  // namespace content
