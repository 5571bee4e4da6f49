/*
 * Turns a yard prop or a run of fence into painted boxes, cylinders, spheres and quads in the
 * caller's mesh builder. AddYardProp hands place and size to one function for each prop; those
 * with a front multiply their x offsets by it to face either way, and the others leave it unnamed.
 * Doors, windows and boulders keep fixed measures whatever the box, so a small box crowds them. A
 * paint holds until the next one, so the order of calls decides the colours.
 */
#include "content/models/YardModels.h"

#include <algorithm>
#include <cmath>

namespace models {

using namespace engine;

namespace {

const Color kGlass{0.16f, 0.24f, 0.34f, 1};
const Color kSteel{0.45f, 0.47f, 0.5f, 1};
const Color kDarkSteel{0.25f, 0.26f, 0.28f, 1};
const Color kConcrete{0.7f, 0.69f, 0.66f, 1};
const Color kTimber{0.55f, 0.4f, 0.25f, 1};
const Color kPaleTimber{0.78f, 0.64f, 0.45f, 1};

// A wall's window: a frame and its glass, on the wall whose outward normal is +x times `side`.
void SideWindow(PartMeshBuilder& b, Vector3 at, float side) {
    // The glass is the smaller box but sits 0.04 further out, so its face stands 0.03 proud of the
    // frame and leaves a border of 0.125 all round.
    b.Paint({0.92f, 0.92f, 0.9f, 1}).Box(at, {0.12f, 1.2f, 1.5f});
    b.Paint(kGlass).Box(at + Vector3{side * 0.04f, 0, 0}, {0.1f, 0.95f, 1.25f});
}

// A gabled roof along z over the box of half widths hx, hz from height h, rising `rise`.
void GableRoof(PartMeshBuilder& b, Vector3 c, float hx, float hz, float h, float rise, Color roof,
               Color gable) {
    // The roof reaches 0.4 past the walls on every side. Its eaves are at h out there, so above
    // the wall itself it is already higher, and the gable ends stay beneath it. Heights count from
    // y = 0 and c.y isn't read: the box has to stand at 0.
    const float o = 0.4f;
    Vector3 l0{c.x - hx - o, h, c.z + hz + o}, l1{c.x - hx - o, h, c.z - hz - o};
    Vector3 r0{c.x + hx + o, h, c.z - hz - o}, r1{c.x + hx + o, h, c.z + hz + o};
    Vector3 t0{c.x, h + rise, c.z - hz - o}, t1{c.x, h + rise, c.z + hz + o};
    b.Paint(roof).Quad(l0, l1, t0, t1);
    b.Quad(r0, r1, t1, t0);
    b.Paint(gable);
    // The top corner is given twice, which closes the quad into a triangle.
    b.Quad({c.x - hx, h, c.z + hz}, {c.x + hx, h, c.z + hz}, {c.x, h + rise, c.z + hz},
           {c.x, h + rise, c.z + hz});
    b.Quad({c.x + hx, h, c.z - hz}, {c.x - hx, h, c.z - hz}, {c.x, h + rise, c.z - hz},
           {c.x, h + rise, c.z - hz});
}

void Workshop(PartMeshBuilder& b, Vector3 at, Vector3 size, float front) {
    const float hx = size.x / 2, h = size.y - 0.5f;
    b.Paint({0.78f, 0.8f, 0.82f, 1}).Box(at + Vector3{0, h / 2, 0}, {size.x, h, size.z});
    b.Paint({0.2f, 0.35f, 0.6f, 1})
        .Box(at + Vector3{0, h + 0.25f, 0}, {size.x + 0.3f, 0.5f, size.z + 0.3f});
    // Two roller doors on the front, ribbed, with a yellow-striped sill.
    for (float z : {-size.z / 4, size.z / 4}) {
        // The doors are 4 wide about the quarter points, with the 1.5 wide window between them: at
        // size.z = 12 they run from 1 to 5 on either side and the window keeps within 0.75. Below
        // 11 the window would meet them.
        Vector3 door = at + Vector3{front * (hx + 0.03f), 0, z};
        b.Paint({0.55f, 0.57f, 0.6f, 1}).Box(door + Vector3{0, 2.1f, 0}, {0.08f, 4.2f, 4});
        b.Paint(kDarkSteel);
        for (int rib = 1; rib < 8; ++rib)
            b.Box(door + Vector3{front * 0.05f, 0.52f * static_cast<float>(rib), 0},
                  {0.04f, 0.06f, 3.9f});
        b.Paint({0.95f, 0.75f, 0.1f, 1})
            .Box(door + Vector3{front * 0.3f, 0.03f, 0}, {0.6f, 0.06f, 4});
    }
    SideWindow(b, at + Vector3{front * (hx + 0.02f), 2.6f, 0}, front);
}

void FuelIsland(PartMeshBuilder& b, Vector3 at, Vector3 size, float) {
    const float hx = size.x / 2, hz = size.z / 2, h = size.y;
    b.Paint(kConcrete).Box(at + Vector3{0, 0.1f, 0}, {size.x, 0.2f, size.z});
    for (float z : {-hz * 0.45f, hz * 0.45f}) {
        b.Paint({0.85f, 0.15f, 0.12f, 1}).Box(at + Vector3{0, 1.0f, z}, {0.8f, 1.6f, 1.1f});
        b.Paint({0.15f, 0.15f, 0.16f, 1}).Box(at + Vector3{0, 1.45f, z}, {0.84f, 0.4f, 0.8f});
    }
    b.Paint(kSteel);
    for (float x : {-hx + 0.3f, hx - 0.3f})
        for (float z : {-hz + 0.3f, hz - 0.3f})
            b.Box(at + Vector3{x, (h - 0.4f) / 2 + 0.2f, z}, {0.2f, h - 0.6f, 0.2f});
    // The canopy reaches 0.5 past the island all round. The red band is 0.025 wider still, so it
    // shows on the canopy's edge instead of sharing its faces.
    b.Paint({0.95f, 0.95f, 0.93f, 1})
        .Box(at + Vector3{0, h - 0.2f, 0}, {size.x + 1, 0.4f, size.z + 1});
    b.Paint({0.85f, 0.15f, 0.12f, 1})
        .Box(at + Vector3{0, h - 0.2f, 0}, {size.x + 1.05f, 0.15f, size.z + 1.05f});
}

void Cabin(PartMeshBuilder& b, Vector3 at, Vector3 size, float front) {
    const float hx = size.x / 2, h = size.y;
    b.Paint({0.9f, 0.88f, 0.8f, 1})
        .Box(at + Vector3{0, h / 2 + 0.2f, 0}, {size.x, h - 0.4f, size.z});
    b.Paint(kDarkSteel).Box(at + Vector3{0, 0.1f, 0}, {size.x - 0.3f, 0.2f, size.z - 0.3f});
    b.Paint({0.3f, 0.32f, 0.35f, 1})
        .Box(at + Vector3{0, h - 0.05f, 0}, {size.x + 0.2f, 0.1f, size.z + 0.2f});
    // Door and window share the front wall: at size.z = 6 the door takes -1.95 to -1.05 and the
    // window 0.45 to 1.95.
    b.Paint({0.35f, 0.22f, 0.12f, 1})
        .Box(at + Vector3{front * (hx + 0.03f), 1.2f, -size.z / 4}, {0.08f, 2, 0.9f});
    SideWindow(b, at + Vector3{front * (hx + 0.02f), 1.6f, size.z / 5}, front);
    SideWindow(b, at + Vector3{-front * (hx + 0.02f), 1.6f, 0}, -front);
}

void Pallets(PartMeshBuilder& b, Vector3 at, Vector3 size, float) {
    const float hx = size.x / 2, hz = size.z / 2;
    // Pallets stacked on one half, drums on the other.
    for (int layer = 0; layer < 6; ++layer)
        b.Paint(layer % 2 ? kPaleTimber : kTimber)
            .Box(at + Vector3{-hx / 2, 0.1f + 0.2f * static_cast<float>(layer), 0},
                 {hx * 0.9f, 0.18f, size.z * 0.8f});
    // The radius is capped by hx so drums side by side in x don't touch: at hx = 1 they stand at
    // 0.15 and 0.85 with a radius of 0.22.
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k)
            b.Paint(i == k ? Color{0.15f, 0.35f, 0.65f, 1} : Color{0.2f, 0.5f, 0.25f, 1})
                .Cylinder(at + Vector3{hx * 0.5f + (k ? 0.35f : -0.35f) * hx, 0.45f,
                                       (i ? 0.5f : -0.5f) * hz},
                          std::min(0.3f, hx * 0.22f), 0.9f, 12);
}

void Barn(PartMeshBuilder& b, Vector3 at, Vector3 size, float front) {
    // The walls take 0.62 of the height and the roof the rest, so the ridge comes to size.y: at 8
    // the walls are 4.96 high and the roof rises 3.04.
    const float hx = size.x / 2, hz = size.z / 2, h = size.y * 0.62f;
    const Color red{0.62f, 0.16f, 0.12f, 1}, white{0.93f, 0.92f, 0.88f, 1};
    b.Paint(red).Box(at + Vector3{0, h / 2, 0}, {size.x, h, size.z});
    GableRoof(b, at, hx, hz, h, size.y - h, {0.3f, 0.3f, 0.32f, 1}, red);
    // The big double door, white-framed with its cross braces.
    Vector3 door = at + Vector3{front * (hx + 0.04f), 0, 0};
    b.Paint(white).Box(door + Vector3{0, 1.8f, 0}, {0.1f, 3.6f, 4.4f});
    b.Paint({0.5f, 0.12f, 0.1f, 1})
        .Box(door + Vector3{front * 0.03f, 1.75f, 0}, {0.1f, 3.3f, 4.0f});
    b.Paint(white);
    // The slope of the diagonal of one door leaf, 2.0 wide and 3.3 high: about 58.8 degrees from
    // level. The braces start as upright boxes, so each tips by the 31.2 left to 90, one each way,
    // and its 3.7 spans about 3.17 up and 1.92 across.
    float lean = std::atan2(3.3f, 2.0f) * math::kDegreesPerRadian;
    for (float z : {-1.0f, 1.0f})
        b.Box(door + Vector3{front * 0.07f, 1.75f, z}, {0.08f, 3.7f, 0.15f},
              Quaternion::FromAngles(z * (90 - lean), 0, 0));
    b.Box(door + Vector3{0, h - 0.8f, 0}, {0.12f, 0.9f, 1.2f});  // the hay loft's hatch
}

void Silo(PartMeshBuilder& b, Vector3 at, Vector3 size, float) {
    // The cap rises 0.6 r above the wall, so its top meets size.y: a foot of 4 by 4 and a height
    // of 10 give r = 2, h = 8.8 and a cap of 1.2. The sphere's lower half is hidden in the
    // cylinder.
    float r = std::min(size.x, size.z) / 2, h = size.y - r * 0.6f;
    b.Paint({0.82f, 0.84f, 0.86f, 1}).Cylinder(at + Vector3{0, h / 2, 0}, r, h, 20);
    b.Paint({0.6f, 0.62f, 0.65f, 1});
    for (int ring = 1; ring < 5; ++ring)
        b.Cylinder(at + Vector3{0, h * static_cast<float>(ring) / 5, 0}, r + 0.04f, 0.12f, 20,
                   Quaternion::Identity(), PartMeshBuilder::Ends::None);
    b.Paint({0.62f, 0.16f, 0.12f, 1}).Sphere(at + Vector3{0, h, 0}, {r, r * 0.6f, r}, 8, 20);
}

void HayBales(PartMeshBuilder& b, Vector3 at, Vector3 size, float) {
    float r = std::min(size.x / 2, size.y / 2);
    // Rounding down leaves at least 0.2 between bales, and a row too short for one still gets one.
    // A size of 2 by 1.5 by 6 gives r = 0.75 and 6 / 1.7, so 3 bales, at z = -2, 0 and 2.
    int count = std::max(1, static_cast<int>(size.z / (r * 2 + 0.2f)));
    Quaternion lying = Quaternion::FromAngles(0, 0, 90);
    for (int i = 0; i < count; ++i) {
        float z = -size.z / 2 + (static_cast<float>(i) + 0.5f) * size.z / static_cast<float>(count);
        b.Paint(i % 2 ? Color{0.85f, 0.72f, 0.38f, 1} : Color{0.8f, 0.66f, 0.32f, 1})
            .Cylinder(at + Vector3{0, r, z}, r, size.x * 0.9f, 16, lying);
    }
}

void Stones(PartMeshBuilder& b, Vector3 at, Vector3 size, float) {
    // One broad heap and a few boulders fallen round its foot.
    b.Paint({0.62f, 0.6f, 0.56f, 1}).Sphere(at, {size.x / 2, size.y, size.z / 2}, 6, 14);
    b.Paint({0.52f, 0.5f, 0.47f, 1});
    // Its top, at 0.8 of the height, stays under the broad heap; only its flank breaks through the
    // smooth slope.
    b.Sphere(at + Vector3{size.x * 0.15f, 0, -size.z * 0.2f},
             {size.x * 0.3f, size.y * 0.8f, size.z * 0.25f}, 5, 10);
    for (float z : {-0.42f, 0.4f})
        b.Sphere(at + Vector3{-size.x * 0.3f, 0.25f, z * size.z}, {0.5f, 0.45f, 0.6f}, 4, 8);
}

void Logs(PartMeshBuilder& b, Vector3 at, Vector3 size, float) {
    // Logs along z, stacked as a triangle: fewer in each layer.
    float r = 0.32f;
    int bottom = std::max(1, static_cast<int>(size.x / (2 * r)));
    // No more layers than logs in the bottom one, so each layer has at least one log. At 4 wide
    // and 2 high there are 6 at the bottom and 3 layers, 15 logs in all.
    int layers = std::max(1, std::min(bottom, static_cast<int>(size.y / (1.7f * r))));
    Quaternion along = Quaternion::FromAngles(90, 0, 0);
    for (int layer = 0; layer < layers; ++layer) {
        int n = bottom - layer;
        for (int i = 0; i < n; ++i) {
            // Centring each row shifts it by half a log from the one below, so its logs lie in the
            // hollows. That is also why the layers rise by 1.7 r and not 2 r.
            float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * 2 * r;
            float y = r + static_cast<float>(layer) * 1.7f * r;
            // Shortens the logs by 0, 0.3 or 0.6 in turn along a row, so their ends don't line up.
            float trim = 0.3f * static_cast<float>((i * 7 + layer * 3) % 3);
            b.Paint((i + layer) % 3 ? Color{0.45f, 0.3f, 0.18f, 1} : Color{0.52f, 0.36f, 0.2f, 1})
                .Cylinder(at + Vector3{x, y, 0}, r, size.z - trim, 10, along);
        }
    }
}

void TimberShed(PartMeshBuilder& b, Vector3 at, Vector3 size, float front) {
    const float hx = size.x / 2, hz = size.z / 2, h = size.y - 0.8f;
    b.Paint(kTimber);
    // Four posts a side: at size.z = 6 they stand at -2.8, -0.93, 0.93 and 2.8. The 0.01 keeps the
    // last from being lost to rounding. The step must be positive for the loop to end, so size.z
    // has to be over 0.4.
    for (float z = -hz + 0.2f; z <= hz - 0.2f + 0.01f; z += (size.z - 0.4f) / 3)
        for (float x : {-hx + 0.2f, hx - 0.2f}) b.Box(at + Vector3{x, h / 2, z}, {0.3f, h, 0.3f});
    // The back wall boarded, the front open to the lane.
    b.Paint({0.5f, 0.36f, 0.22f, 1})
        .Box(at + Vector3{-front * (hx - 0.1f), h / 2, 0}, {0.12f, h, size.z});
    GableRoof(b, at, hx, hz, h, 0.8f, {0.32f, 0.34f, 0.36f, 1}, kTimber);
    // Planks stacked under it, in a few piles.
    for (int pile = 0; pile < 3; ++pile) {
        // Each pile gets a third of the length, less 0.6 for the gap, so size.z has to be over
        // 1.8.
        float z = -hz + size.z * (static_cast<float>(pile) + 0.5f) / 3;
        for (int layer = 0; layer < 5; ++layer)
            b.Paint(layer % 2 ? kPaleTimber : Color{0.72f, 0.58f, 0.4f, 1})
                .Box(at + Vector3{0, 0.15f + 0.22f * static_cast<float>(layer), z},
                     {size.x * 0.5f, 0.2f, size.z / 3 - 0.6f});
    }
}

}  // namespace

void AddYardProp(PartMeshBuilder& b, YardProp prop, Vector3 at, Vector3 size, float front) {
    // Every prop has its case and there is no default, which lets a compiler warn when a new one
    // is left out.
    switch (prop) {
        case YardProp::Workshop:
            return Workshop(b, at, size, front);
        case YardProp::FuelIsland:
            return FuelIsland(b, at, size, front);
        case YardProp::Cabin:
            return Cabin(b, at, size, front);
        case YardProp::Pallets:
            return Pallets(b, at, size, front);
        case YardProp::Barn:
            return Barn(b, at, size, front);
        case YardProp::Silo:
            return Silo(b, at, size, front);
        case YardProp::HayBales:
            return HayBales(b, at, size, front);
        case YardProp::Stones:
            return Stones(b, at, size, front);
        case YardProp::Logs:
            return Logs(b, at, size, front);
        case YardProp::TimberShed:
            return TimberShed(b, at, size, front);
    }
}

float YardFenceHeight(YardFence fence) {
    switch (fence) {
        case YardFence::ChainLink:
            return 1.8f;
        case YardFence::Rails:
            return 1.2f;
        case YardFence::Blocks:
            return 0.8f;
        case YardFence::Boards:
            return 1.6f;
    }
    return 1.2f;
}

void AddYardFence(PartMeshBuilder& b, YardFence fence, Vector3 from, Vector3 to) {
    Vector3 way = to - from;
    float length = std::hypot(way.x, way.z);
    if (length < 0.1f) return;
    // Rails and blocks have their length along z, so the yaw is measured from +z: a run towards +x
    // gives 90 degrees. The way's height plays no part, and rails stay level.
    Quaternion turn =
        Quaternion::FromAngles(0, std::atan2(way.x, way.z) * math::kDegreesPerRadian, 0);
    Vector3 mid = (from + to) * 0.5f;
    float h = YardFenceHeight(fence);
    // A post at every step, the last at the run's end (a whole count of steps, at least one).
    auto posts = [&](float every, Color c, Vector3 post) {
        // Rounding up keeps the posts no further apart than asked: a run of 10 at every 3 gets 4
        // steps of 2.5 and so 5 posts.
        int steps = std::max(1, static_cast<int>(std::ceil(length / every)));
        b.Paint(c);
        for (int i = 0; i <= steps; ++i)
            b.Box(Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)) +
                      Vector3{0, post.y / 2, 0},
                  post, turn);
    };
    switch (fence) {
        case YardFence::ChainLink:
            posts(3, kSteel, {0.08f, h, 0.08f});
            b.Paint({0.6f, 0.62f, 0.64f, 1});
            for (float y : {0.2f, h * 0.55f, h - 0.05f})
                b.Box(mid + Vector3{0, y, 0}, {0.03f, 0.04f, length}, turn);
            break;
        case YardFence::Rails:
            posts(2.5f, kTimber, {0.14f, h, 0.14f});
            b.Paint(kPaleTimber);
            for (float y : {0.45f, h - 0.15f})
                b.Box(mid + Vector3{0, y, 0}, {0.06f, 0.14f, length}, turn);
            break;
        case YardFence::Blocks: {
            // Rounding down stretches the blocks to fill the run: 10 long gives 5 at a step of 2,
            // each 1.85 long with 0.15 between. The 0.5 in t puts each in the middle of its step.
            int blocks = std::max(1, static_cast<int>(length / 1.8f));
            float step = length / static_cast<float>(blocks);
            for (int i = 0; i < blocks; ++i) {
                float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(blocks);
                b.Paint(i % 2 ? kConcrete : Color{0.64f, 0.63f, 0.6f, 1})
                    .Box(Vector3::Lerp(from, to, t) + Vector3{0, h / 2, 0}, {0.7f, h, step - 0.15f},
                         turn);
            }
            break;
        }
        case YardFence::Boards:
            // The posts stand 0.1 above the boards, which run from 0.1 off the ground up to the
            // fence's height.
            posts(2.4f, {0.4f, 0.28f, 0.16f, 1}, {0.16f, h + 0.1f, 0.16f});
            b.Paint({0.6f, 0.46f, 0.3f, 1})
                .Box(mid + Vector3{0, h / 2 + 0.05f, 0}, {0.05f, h - 0.1f, length}, turn);
            break;
    }
}

}  // namespace models
