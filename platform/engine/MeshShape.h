#pragma once
// What a front end draws for a node of the world: a shape, its colour and its look. Simple
// solids are primitives sized by `size`; anything else (roads, kerbs, models) is a mesh of
// triangles that content builds once and shares between nodes. The look is set by whoever
// builds the shape; what moves on it each frame (a wheel's turn, a limb's swing, a lamp that
// lights) is written by what drives it, and a renderer only applies both.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class Node;

enum class ShapeKind { Box, Cylinder, Sphere, Plane, Mesh };

// Triangles in the node's local space (before `size`, which scales a mesh too).
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // one per position
    std::vector<Color> colors;     // one per position; empty: the shape's colour
    // Three per triangle, with cross(b - a, c - a) pointing out: clockwise seen from outside, as
    // this left-handed world (x right, y up, z ahead) sees it.
    std::vector<uint32_t> indices;
    // Made of solids whose every triangle faces out: from any viewpoint the back faces lie
    // behind front ones, so a renderer may skip them. Open surfaces (a quad, a road, a leaf
    // seen from both sides) are not.
    bool closed = false;
    std::size_t triangleCount() const { return indices.size() / 3; }
};

// How a surface takes the light.
enum class Shading : uint8_t {
    Plain,
    Ground,
    Road,
    Glass,
    Paint,
    Lamp,
    Rubber,
    Metal,
    Foliage,
    Water
};
inline constexpr int kShadingCount = static_cast<int>(Shading::Water) + 1;

enum class Glow : uint8_t {
    None,
    Always,     // lamp posts, markers
    Headlight,  // brighter in rain and dusk
    Brake,      // bright while `ShapeMotion::lit`
};

// The part a shape plays in what moves it.
enum class ShapePart : uint8_t { Fixed, Wheel, LeftArm, RightArm, LeftLeg, RightLeg };

struct ShapeLook {
    Shading shading = Shading::Plain;
    Glow glow = Glow::None;
    ShapePart part = ShapePart::Fixed;
    bool castsShadow = true;
    bool decal = false;  // lies on another surface (footprints, markings): drawn over it
};

// Turns drawn on top of the node's pose, about axes of `frame` (the vehicle or walker that
// moves the shape), read when the frame is drawn.
struct ShapeMotion {
    Ref<Node> frame;  // empty: the shape is drawn as it stands
    bool spins = false;
    float spinDegrees = 0;  // about the frame's right axis through the shape's centre
    bool steers = false;
    float steerDegrees = 0;  // then about the frame's up axis through the centre
    bool swings = false;
    float swingDegrees = 0;  // about the frame's right axis through the node's origin
    bool lit = false;        // a brake lamp whose vehicle brakes
};

class MeshShape : public Component {
  public:
    ShapeKind kind = ShapeKind::Box;
    Vector3 size = Vector3::One();  // local size before the transform's scale
    Vector3 offset = Vector3::Zero();
    Color color{0.7f, 0.7f, 0.7f, 1};
    ShapeLook look;
    ShapeMotion motion;
    std::shared_ptr<const MeshData> mesh;  // for ShapeKind::Mesh
};

}  // namespace engine
