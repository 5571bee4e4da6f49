/*
 * Draws the scene in software, triangle by triangle, over a sky gradient. Render gathers the light
 * and a Projector once per frame, then takes each MeshShape's unit mesh to world space, drops what
 * faces away or lies too far, clips at the near plane, shades and fills. Culling and shading work
 * in world space, clipping in view space. ViewCamera::Project uses the same Projector, so points
 * placed with it line up with the drawn world.
 */
#include "app/desktop/WorldRenderer.h"

#include <cmath>

#include "app/desktop/ShapeMesh.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Light.h"
#include "platform/engine/MeshShape.h"
#include "platform/engine/Node.h"
#include "platform/engine/World.h"

namespace desktop {

using namespace engine;

namespace {

// The frame's light settings, read once so that every triangle is shaded alike.
struct Lighting {
    Vector3 towardLight;
    Color light;
    Color ambient;
    bool fog;
    Color fogColor;
    float fogDensity;
};

Lighting SceneLighting() {
    Lighting l;
    // Without a light the sun stands where a new scene's default light does.
    Vector3 travel = Quaternion::Euler(50, -30, 0) * Vector3::Forward();
    l.light = {1, 0.96f, 0.9f, 1};
    // The first light found is the scene's light; the loop stops there. Its intensity may push the
    // channels above 1, which Shade clamps at the end.
    for (Light* light : World::Get().FindAll<Light>()) {
        travel = light->transform().forward();
        float k = light->intensity;
        l.light = {light->color.r * k, light->color.g * k, light->color.b * k, 1};
        break;
    }
    // Turned round from the way the light travels, so its dot product with a normal is positive on
    // lit faces.
    l.towardLight = (-travel).Normalized();
    l.ambient = RenderSettings::ambientLight;
    l.fog = RenderSettings::fog;
    l.fogColor = RenderSettings::fogColor;
    l.fogDensity = RenderSettings::fogDensity;
    return l;
}

// A base of 0.8 under ambient 0.5 and full white light head on gives 0.8 * (0.275 + 0.6) = 0.7. A
// face turned from the light keeps its ambient part alone.
Color Shade(Color base, Vector3 normal, const Lighting& l, float distance) {
    float diffuse = std::max(0.0f, Vector3::Dot(normal, l.towardLight));
    auto channel = [&](float b, float amb, float light) {
        return math::Clamp01(b * (amb * 0.55f + light * diffuse * 0.6f));
    };
    Color c{channel(base.r, l.ambient.r, l.light.r), channel(base.g, l.ambient.g, l.light.g),
            channel(base.b, l.ambient.b, l.light.b), 1};
    if (l.fog) {
        // The share of its own colour that a surface keeps: all of it at distance 0, about 0.37 at
        // density 0.01 and distance 100, the rest being fog.
        float f = std::exp(-l.fogDensity * distance);
        c = {math::LerpUnclamped(l.fogColor.r, c.r, f), math::LerpUnclamped(l.fogColor.g, c.g, f),
             math::LerpUnclamped(l.fogColor.b, c.b, f), 1};
    }
    return c;
}

// Sky brightening towards the horizon, as the eye expects of daylight.
void PaintSky(Framebuffer& fb, Color sky) {
    int h = fb.height();
    for (int y = 0; y < h; ++y) {
        // Runs from 0 on the top row to 1 on the last, where a channel of 0.4 has become 0.55. The
        // max avoids dividing by zero in a frame one row high.
        float t = static_cast<float>(y) / static_cast<float>(std::max(1, h - 1));
        float k = 0.25f * t;
        Color c{sky.r + (1 - sky.r) * k, sky.g + (1 - sky.g) * k, sky.b + (1 - sky.b) * k, 1};
        fb.BlendSpan(y, 0, fb.width(), PackColor(c), 255);
    }
}

struct Projector {
    const ViewCamera& cam;
    Quaternion toView;
    float focal;  // pixels per unit of x/z and y/z
    float cx, cy;

    Vector3 ToView(Vector3 world) const { return toView * (world - cam.position); }
    // Needs v.z above 0, so callers reject or clip nearer points first. Screen y grows downwards,
    // hence the minus, and 1/z goes along for the rasterizer.
    ScreenVertex ToScreen(Vector3 v) const {
        float inv = 1.0f / v.z;
        return {cx + v.x * inv * focal, cy - v.y * inv * focal, inv};
    }
};

Projector MakeProjector(const ViewCamera& cam, int width, int height) {
    // The clamp keeps the tangent finite and above zero. At 60 degrees and 720 rows the focal
    // length is about 624, which puts the edge of the view exactly on the top and bottom rows.
    float fov = math::Clamp(cam.fieldOfView, 1, 179) * math::Deg2Rad;
    float focal = static_cast<float>(height) / 2 / std::tan(fov / 2);
    return {cam, cam.rotation.Inverse(), focal, static_cast<float>(width) / 2,
            static_cast<float>(height) / 2};
}

// Clips a view-space triangle to the near plane; returns the number of polygon corners (0, 3 or 4).
int ClipNear(const Vector3 in[3], float nearZ, Vector3 out[4]) {
    // Walks the edges in order, keeping inside corners and adding a point wherever an edge crosses
    // the plane. One corner inside gives 3 points, two give 4, and the order stays that of a
    // convex outline.
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const Vector3 &p = in[i], &q = in[(i + 1) % 3];
        bool pin = p.z >= nearZ, qin = q.z >= nearZ;
        if (pin) out[n++] = p;
        // One end is inside and the other is not, so the depths differ and the division is sound.
        // From z 0.1 to 0.5 with the plane at 0.3 the crossing is halfway.
        if (pin != qin) out[n++] = Vector3::Lerp(p, q, (nearZ - p.z) / (q.z - p.z));
    }
    return n;
}

}  // namespace

std::optional<ViewCamera> ViewCamera::FromMain() {
    Camera* c = Camera::main();
    if (!c) return std::nullopt;
    return ViewCamera{c->transform().position(), c->transform().rotation(), c->fieldOfView,
                      c->nearClip, c->farClip};
}

std::optional<Vector2> ViewCamera::Project(Vector3 world, int width, int height) const {
    Projector p = MakeProjector(*this, width, height);
    Vector3 v = p.ToView(world);
    // Points between the eye and the near plane are refused too. The frame's edges are not tested,
    // so a returned point may lie off screen.
    if (v.z < nearClip) return std::nullopt;
    ScreenVertex s = p.ToScreen(v);
    return Vector2{s.x, s.y};
}

void WorldRenderer::Render(Framebuffer& fb, const std::optional<ViewCamera>& camera) {
    triangles_ = 0;
    if (!camera) {
        fb.Clear(0xff000000u);
        return;
    }
    PaintSky(fb, RenderSettings::skyColor);
    raster_.Begin(fb);
    Lighting light = SceneLighting();
    Projector proj = MakeProjector(*camera, fb.width(), fb.height());
    // The floor of 0.01 holds even for a near clip of 0, so the later 1/z stays finite.
    float nearZ = std::max(0.01f, camera->nearClip);

    for (MeshShape* shape : World::Get().FindAll<MeshShape>()) {
        const Transform& t = shape->transform();
        Vector3 pos = t.position(), scale = t.lossyScale();
        Quaternion rot = t.rotation();
        // Size and offset apply in the shape's own space, then the node's scale, rotation and
        // position. On one axis a unit 0.5 with size 2, offset 1 and scale 3 ends 6 from the node.
        auto toWorld = [&](Vector3 unit) {
            return pos +
                   rot * Vector3::Scale(scale, Vector3::Scale(unit, shape->size) + shape->offset);
        };
        Vector3 centre = toWorld(Vector3::Zero());
        bool flat = shape->kind == ShapeKind::Plane;
        Vector3 up = (rot * Vector3::Up()).Normalized();
        // Taking the length of the scaled size off the distance keeps a large shape whose centre
        // is beyond the far plane but whose near side may not be.
        if (Vector3::Distance(centre, camera->position) -
                Vector3::Scale(scale, shape->size).Magnitude() >
            camera->farClip)
            continue;
        for (const Triangle& tri : UnitMesh(shape->kind)) {
            Vector3 w[3] = {toWorld(tri.a), toWorld(tri.b), toWorld(tri.c)};
            Vector3 mid = (w[0] + w[1] + w[2]) / 3;
            Vector3 n = Vector3::Cross(w[1] - w[0], w[2] - w[0]).Normalized();
            Vector3 toEye = camera->position - mid;
            if (flat) {
                n = Vector3::Dot(up, toEye) >= 0 ? up : -up;  // a plane shows both faces
            } else {
                // The normal's direction is settled by the shape's centre rather than by corner
                // order, so a mirroring scale does not turn faces inside out.
                if (Vector3::Dot(n, mid - centre) < 0)
                    n = -n;  // every shape is convex: out is away from the centre
                // Faces seen from behind or exactly edge on are skipped.
                if (Vector3::Dot(n, toEye) <= 0) continue;
            }
            Vector3 v[3] = {proj.ToView(w[0]), proj.ToView(w[1]), proj.ToView(w[2])};
            // There is no clipping at the far plane: a triangle is dropped when all its corners
            // are beyond it and drawn whole otherwise.
            if (v[0].z > camera->farClip && v[1].z > camera->farClip && v[2].z > camera->farClip)
                continue;
            Vector3 poly[4];
            int corners = ClipNear(v, nearZ, poly);
            if (corners < 3) continue;
            // One colour serves the whole triangle, with fog taken at its middle, so clipping
            // never changes its shade.
            Pixel color = PackColor(Shade(shape->color, n, light, toEye.Magnitude()));
            ScreenVertex s0 = proj.ToScreen(poly[0]);
            // Fans out from the first corner: 3 corners make one fill and 4 make two. The count
            // below still rises by one, as it counts mesh triangles.
            for (int i = 1; i + 1 < corners; ++i)
                raster_.Fill(fb, s0, proj.ToScreen(poly[i]), proj.ToScreen(poly[i + 1]), color);
            ++triangles_;
        }
    }
}

}  // namespace desktop
