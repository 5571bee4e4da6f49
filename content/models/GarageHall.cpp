/*
 * Builds the hall as three meshes, one for each surface look: the solid parts, the window panes
 * and the lamps. They share one set of coordinates, with x across from the middle, y up from the
 * ground and z running from the open front at 0 to the back wall at kDepth. AddGarageHall builds
 * them on its first call and reuses them after that, so only the node's position differs between
 * halls.
 */
#include "content/models/GarageHall.h"

#include <memory>

#include "content/kit/SurfaceLook.h"
#include "content/models/PartMeshBuilder.h"
#include "platform/engine/MeshShape.h"

namespace models {

namespace looks = content::looks;

using namespace engine;

namespace {

constexpr float kWidth = 24, kDepth = 16, kHeight = 8;

std::shared_ptr<const MeshData> Shell() {
    PartMeshBuilder b;
    // Floor and bay lines.
    b.Paint({0.55f, 0.55f, 0.53f, 1}).Box({0, 0.02f, kDepth / 2}, {kWidth, 0.04f, kDepth});
    b.Paint({0.95f, 0.8f, 0.15f, 1});
    // The lines start at 0.04, just where the floor slab ends, so they lie on it rather than in
    // it.
    for (float x : {-6.0f, 6.0f}) b.Box({x, 0.05f, kDepth / 2}, {0.15f, 0.02f, kDepth - 1});
    // Back wall and side walls in brick red, a plinth along their foot.
    Color brick{0.62f, 0.32f, 0.24f, 1};
    b.Paint(brick).Box({0, kHeight / 2, kDepth}, {kWidth, kHeight, 0.4f});
    for (float x : {-kWidth / 2, kWidth / 2})
        b.Box({x, kHeight / 2, kDepth / 2}, {0.4f, kHeight, kDepth});
    b.Paint({0.4f, 0.4f, 0.42f, 1});
    // The back wall is 0.4 thick about z = 16, so its inner face is at 15.8, and the plinth fills
    // 15.7 to 15.8 against it.
    b.Box({0, 0.4f, kDepth - 0.25f}, {kWidth, 0.8f, 0.1f});
    // Steel columns at the open front and trusses under the roof.
    Color steel{0.25f, 0.35f, 0.5f, 1};
    b.Paint(steel);
    for (float x : {-kWidth / 2 + 0.3f, -4.0f, 4.0f, kWidth / 2 - 0.3f})
        b.Box({x, kHeight / 2, 0.2f}, {0.45f, kHeight, 0.45f});
    b.Box({0, kHeight - 0.3f, 0.2f}, {kWidth, 0.6f, 0.45f});
    for (int i = 0; i < 5; ++i) {
        float z = 1.5f + static_cast<float>(i) * 3.4f;
        b.Box({0, kHeight - 0.2f, z}, {kWidth, 0.3f, 0.25f});
        // Braces lean alternately. For a negative odd k the remainder is -1, which still counts as
        // true, so the pattern carries on unbroken across the middle.
        for (int k = -5; k <= 5; ++k)
            b.Box({static_cast<float>(k) * 2.1f, kHeight - 0.6f, z}, {0.12f, 0.8f, 0.12f},
                  Quaternion::FromAngles(0, 0, k % 2 ? 35.0f : -35.0f));
    }
    // The roof, and a workbench with a tool wall along the back.
    b.Paint({0.35f, 0.36f, 0.38f, 1})
        .Box({0, kHeight + 0.1f, kDepth / 2}, {kWidth + 0.6f, 0.2f, kDepth + 0.6f});
    b.Paint({0.45f, 0.3f, 0.18f, 1}).Box({-7, 0.9f, kDepth - 1}, {5, 0.1f, 1.2f});
    b.Paint({0.3f, 0.3f, 0.32f, 1});
    for (float x : {-9.3f, -4.7f}) b.Box({x, 0.45f, kDepth - 1}, {0.1f, 0.9f, 1.1f});
    b.Paint({0.2f, 0.45f, 0.3f, 1}).Box({-7, 2.2f, kDepth - 0.25f}, {5, 1.8f, 0.08f});
    b.Paint({0.8f, 0.15f, 0.1f, 1});
    for (int i = 0; i < 3; ++i)
        b.Box({7.5f + static_cast<float>(i) * 0.9f, 0.6f, kDepth - 1}, {0.7f, 1.2f, 0.7f});
    return b.Build();
}

// Left unpainted, as the lamps are, so the colour given to AddMeshNode applies.
std::shared_ptr<const MeshData> Windows() {
    PartMeshBuilder b;
    for (float x : {-kWidth / 2 - 0.22f, kWidth / 2 + 0.22f})
        for (int i = 0; i < 3; ++i)
            b.Box({x, 5, 3.5f + static_cast<float>(i) * 4.5f}, {0.05f, 1.6f, 2.6f});
    return b.Build();
}

std::shared_ptr<const MeshData> Lamps() {
    PartMeshBuilder b;
    for (int i = 0; i < 3; ++i)
        for (float x : {-6.0f, 0.0f, 6.0f})
            b.Box({x, kHeight - 1.1f, 3 + static_cast<float>(i) * 5}, {1.6f, 0.12f, 0.4f});
    return b.Build();
}

}  // namespace

void AddGarageHall(Node* parent, Vector3 centre) {
    // Kept for the life of the program. The shell alone tells whether all three are built, so a
    // mesh added here must be filled in the same branch.
    static std::shared_ptr<const MeshData> shell, windows, lamps;
    if (!shell) {
        shell = Shell();
        windows = Windows();
        lamps = Lamps();
    }
    Node* hall = Node::Create("GarageHall", parent);
    hall->transform().SetLocalPosition(centre);
    AddMeshNode(hall, "Walls", {}, shell, Color::White(), looks::kPlain);
    AddMeshNode(hall, "Windows", {}, windows, {0.3f, 0.42f, 0.55f, 1}, looks::kGlass);
    AddMeshNode(hall, "Lamps", {}, lamps, Color::White(), looks::kLamp);
}

}  // namespace models
