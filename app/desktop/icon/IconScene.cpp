/*
 * Sets up a small world of sun, grass and truck, fits a camera to the truck, and turns one
 * rendered frame into a square picture. BuildIconWorld collects the truck's corners in world space
 * and hands them to Frame, which sets the camera's aim and field of view. RenderIcon then draws
 * through the main camera, so the world must already be built, and with the same look, or the
 * framing will not suit the picture. It needs a current GL context; BuildIconWorld makes no GL
 * calls of its own.
 */
#include "app/desktop/icon/IconScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/frontend/render/OffscreenTarget.h"
#include "app/frontend/render/ViewCamera.h"
#include "app/frontend/render/WorldRenderer.h"
#include "content/models/TruckModel.h"
#include "platform/engine/Engine.h"

namespace desktop {

using namespace engine;

namespace {

// Long nose, roof fairing and stacks: a truck at a glance.
constexpr models::TruckShape kShape{true, 2.2f, true, true, 2, 8.2f};
constexpr Color kPaint{0.85f, 0.15f, 0.1f, 1};
constexpr Color kGrass{0.3f, 0.6f, 0.25f, 1};
// Samples along each side of an icon pixel, so 16 a pixel: a 512 icon is drawn as a 2048 x 2048
// frame.
constexpr int kOversample = 4;
// From the front right, a little above the cab's roof.
constexpr Vector3 kEye{9, 4.2f, 11};

// The corners of every shape under `node`, in world space.
void Corners(Node* node, std::vector<Vector3>& points) {
    if (auto* shape = node->Get<MeshShape>()) {
        Transform& t = node->transform();
        auto add = [&](Vector3 local) {
            // Size applies before offset, and the node's transform last. A local x of 0.5 with
            // size 2 and offset 1 becomes 2 in the node's space.
            Vector3 p{local.x * shape->size.x, local.y * shape->size.y, local.z * shape->size.z};
            points.push_back(t.LocalToWorld(p + shape->offset));
        };
        // A mesh gives its real vertices, for a tight fit. Other kinds count as a box from -0.5 to
        // 0.5 on each axis.
        if (shape->kind == ShapeKind::Mesh && shape->mesh) {
            for (Vector3 p : shape->mesh->positions) add(p);
        } else {
            for (float x : {-0.5f, 0.5f})
                for (float y : {-0.5f, 0.5f})
                    for (float z : {-0.5f, 0.5f}) add({x, y, z});
        }
    }
    for (Node* child : node->children()) Corners(child, points);
}

// Points the camera at the middle of the points and widens its view until they all sit
// within `reach` of the centre: a circle for a maskable icon, else the square.
void Frame(Camera* camera, const std::vector<Vector3>& points, const IconLook& look) {
    // Needs at least one point: front() of an empty vector is undefined.
    Vector3 low = points.front(), high = points.front();
    for (Vector3 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // The middle of the bounding box, not the average point, so a part with many vertices does not
    // pull the aim towards itself.
    Vector3 middle = (low + high) * 0.5f;
    Transform& t = camera->transform();
    t.SetPosition(kEye);
    t.SetRotation(Quaternion::Facing(middle - kEye));
    Quaternion toCamera = t.rotation().Inverse();
    float widest = 0;
    for (Vector3 p : points) {
        // In camera space z is depth, so x/z and y/z are tangents of the angles off the view's
        // axis, which compare directly with the field of view.
        Vector3 c = toCamera * (p - kEye);
        float x = std::fabs(c.x / c.z), y = std::fabs(c.y / c.z);
        // A point at x 0.3, y 0.4 counts as 0.5 for the circle but 0.4 for the square.
        widest = std::max(widest, look.maskable ? std::sqrt(x * x + y * y) : std::max(x, y));
    }
    // Puts the furthest point exactly at the reach. With widest 0.36 and reach 0.72 the half
    // angle's tangent is 0.5, giving about 53 degrees. The frame is square, so one angle serves
    // both directions.
    camera->fieldOfView = 2 * std::atan(widest / IconReach(look)) * math::kDegreesPerRadian;
}

}  // namespace

float IconReach(const IconLook& look) {
    return look.maskable ? 0.72f : 0.9f;
}

void BuildIconWorld(const IconLook& look) {
    World::Get().BeginBuild();
    Node* sun = Node::Create("Sun");
    sun->transform().SetAnglesDegrees({45, -60, 0});
    sun->Add<Light>();
    Node* ground = Node::Create("Ground");
    auto* grass = ground->Add<MeshShape>();
    grass->kind = ShapeKind::Plane;
    grass->size = {400, 1, 400};
    grass->color = kGrass;
    Node* truck = Node::Create("Truck");
    models::AddTruckModel(truck, kShape, kPaint);
    std::vector<Vector3> points;
    // Taken from the truck alone; the 400-wide ground would otherwise set the framing.
    Corners(truck, points);
    Node* eye = Node::Create("IconCamera");
    Frame(eye->Add<Camera>(), points, look);
    World::Get().EndBuild();
    World::Get().Step(0);
}

frontend::PixelImage RenderIcon(const IconLook& look) {
    int big = look.size * kOversample;
    frontend::OffscreenTarget target(big, big);
    if (!target.ok()) return {};
    target.Bind();
    frontend::WorldRenderer world;
    world.Render(frontend::ViewCamera::FromMain(), big, big);
    frontend::PixelImage frame = frontend::ReadFrame(big, big);
    frontend::PixelImage icon(look.size, look.size);
    for (int y = 0; y < look.size; ++y)
        for (int x = 0; x < look.size; ++x) {
            unsigned r = 0, g = 0, b = 0;
            for (int dy = 0; dy < kOversample; ++dy)
                for (int dx = 0; dx < kOversample; ++dx) {
                    frontend::Pixel p = frame.At(x * kOversample + dx, y * kOversample + dy);
                    r += frontend::Red(p);
                    g += frontend::Green(p);
                    b += frontend::Blue(p);
                }
            constexpr unsigned n = kOversample * kOversample;
            // Adding n / 2 rounds to nearest: a sum of 1000 over 16 samples gives 63, where plain
            // division gives 62. Alpha is fixed at opaque.
            icon.data()[y * look.size + x] =
                0xff000000u | (r + n / 2) / n << 16 | (g + n / 2) / n << 8 | (b + n / 2) / n;
        }
    return icon;
}

}  // namespace desktop
