/*
 * Supplies triangle lists for the engine's primitive shapes. Each builder fills a vector from
 * corner points, mostly through Quad, and UnitMesh keeps the results and hands out references to
 * them.
 */
#include "app/desktop/ShapeMesh.h"

#include <cmath>

namespace desktop {

using engine::Vector3;

namespace {

// The corners must go round the outline in order, because the split runs along the diagonal from a
// to c.
void Quad(std::vector<Triangle>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    out.push_back({a, b, c});
    out.push_back({a, c, d});
}

std::vector<Triangle> Box() {
    std::vector<Triangle> t;
    const float h = 0.5f;
    Vector3 p[8];
    // The bits of i choose the sides: 1 for x, 2 for y, 4 for z. Corner 5 is 4 + 1, so x and z are
    // positive and y negative.
    for (int i = 0; i < 8; ++i) p[i] = {i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h};
    // The last two corners are swapped to follow the outline; 0, 1, 2, 3 would cross over itself.
    // Back and front run the same way round, so winding does not tell outside from inside.
    Quad(t, p[0], p[1], p[3], p[2]);  // back (-z)
    Quad(t, p[4], p[5], p[7], p[6]);  // front (+z)
    Quad(t, p[0], p[2], p[6], p[4]);  // left
    Quad(t, p[1], p[3], p[7], p[5]);  // right
    Quad(t, p[0], p[1], p[5], p[4]);  // bottom
    Quad(t, p[2], p[3], p[7], p[6]);  // top
    return t;
}

// Axis along y, as the engine's cylinders stand.
std::vector<Triangle> Cylinder() {
    std::vector<Triangle> t;
    // Each segment adds two side triangles and one in each cap, 48 in all.
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        float a0 = 6.2831853f * static_cast<float>(i) / n,
              a1 = 6.2831853f * static_cast<float>(i + 1) / n;
        Vector3 b0{0.5f * std::cos(a0), -0.5f, 0.5f * std::sin(a0)},
            b1{0.5f * std::cos(a1), -0.5f, 0.5f * std::sin(a1)};
        Vector3 t0{b0.x, 0.5f, b0.z}, t1{b1.x, 0.5f, b1.z};
        Quad(t, b0, b1, t1, t0);
        t.push_back({{0, 0.5f, 0}, t0, t1});
        t.push_back({{0, -0.5f, 0}, b1, b0});
    }
    return t;
}

std::vector<Triangle> Sphere() {
    std::vector<Triangle> t;
    const int rings = 6, segments = 10;
    auto at = [](int ring, int seg) {
        // Ring 0 is the pole at y 0.5 and ring 6 the one at -0.5.
        float th = 3.14159265f * static_cast<float>(ring) / rings,
              ph = 6.2831853f * static_cast<float>(seg) / segments;
        return Vector3{0.5f * std::sin(th) * std::cos(ph), 0.5f * std::cos(th),
                       0.5f * std::sin(th) * std::sin(ph)};
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            Vector3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            // At a pole two corners of the patch fall together, so one triangle would have no area
            // and is left out: 120 less 20 makes 100.
            if (r > 0) t.push_back({a, b, c});
            if (r < rings - 1) t.push_back({a, c, d});
        }
    return t;
}

std::vector<Triangle> Plane() {
    std::vector<Triangle> t;
    Quad(t, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f});
    return t;
}

}  // namespace

const std::vector<Triangle>& UnitMesh(engine::ShapeKind kind) {
    // All are built together on the first call and live until the program ends, so callers may
    // keep the reference.
    static const std::vector<Triangle> box = Box(), cylinder = Cylinder(), sphere = Sphere(),
                                       plane = Plane(), none;
    switch (kind) {
        case engine::ShapeKind::Box:
            return box;
        case engine::ShapeKind::Cylinder:
            return cylinder;
        case engine::ShapeKind::Sphere:
            return sphere;
        case engine::ShapeKind::Plane:
            return plane;
        case engine::ShapeKind::Mesh:
            return none;  // a mesh brings its own triangles
    }
    // Reached only by a value outside the enum, which is drawn as a box.
    return box;
}

}  // namespace desktop
