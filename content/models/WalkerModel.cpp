/*
 * Builds the walker from four meshes, made once and hung as six nodes under the walker's own.
 * Every walker shares those meshes, so nothing that differs between walkers may be painted into
 * them: the shirt's colour goes in with the node instead. Limb builds downwards from a joint at
 * its origin, and AddWalkerModel puts that joint at the shoulder or the hip.
 */
#include "content/models/WalkerModel.h"

#include <memory>

#include "content/models/PartMeshBuilder.h"
#include "platform/engine/MeshShape.h"

namespace models {

using namespace engine;

namespace {

const Color kSkin{0.92f, 0.74f, 0.6f, 1};
const Color kTrousers{0.2f, 0.24f, 0.35f, 1};
const Color kBoots{0.18f, 0.12f, 0.08f, 1};
const Color kHair{0.25f, 0.16f, 0.1f, 1};
const Color kSleeves{0.85f, 0.85f, 0.82f, 1};

// A limb hanging from its joint at the origin: upper part, lower part, and hand or boot.
std::shared_ptr<const MeshData> Limb(bool leg) {
    // The parts overlap a little so no gap shows: the thigh ends at -0.45 and the shin starts at
    // -0.42. With the hip at 0.9 the boot's sole, at -0.91, comes to the ground.
    PartMeshBuilder b;
    if (leg) {
        b.Paint(kTrousers).Cylinder({0, -0.22f, 0}, 0.1f, 0.46f, 12);
        b.Cylinder({0, -0.62f, 0}, 0.085f, 0.4f, 12);
        b.Paint(kBoots).Box({0, -0.86f, 0.05f}, {0.16f, 0.1f, 0.28f});
    } else {
        b.Paint(kSleeves).Cylinder({0, -0.16f, 0}, 0.065f, 0.34f, 10);
        b.Cylinder({0, -0.45f, 0}, 0.055f, 0.28f, 10);
        b.Paint(kSkin).Sphere({0, -0.63f, 0}, {0.06f, 0.07f, 0.06f}, 6, 10);
    }
    return b.Build();
}

}  // namespace

void AddWalkerModel(Node* walker, Color shirt) {
    static std::shared_ptr<const MeshData> body, torso, arm, leg;
    // The body stands for all four meshes here: they are built together on the first call.
    if (!body) {
        PartMeshBuilder b;
        b.Paint(kTrousers).Box({0, 0.9f, 0}, {0.42f, 0.14f, 0.24f});  // belt and hips
        b.Paint(kSkin).Cylinder({0, 1.56f, 0}, 0.06f, 0.1f, 10);      // neck
        b.Sphere({0, 1.7f, 0}, {0.12f, 0.14f, 0.13f}, 10, 16);
        // Higher than the head and a little back, so the face stays bare.
        b.Paint(kHair).Sphere({0, 1.76f, -0.01f}, {0.125f, 0.09f, 0.13f}, 8, 16);
        body = b.Build();
        // The torso has no colours of its own: it wears the walker's shirt.
        PartMeshBuilder t;
        t.Box({0, 1.22f, 0}, {0.46f, 0.6f, 0.26f});
        t.Sphere({-0.24f, 1.47f, 0}, {0.09f, 0.08f, 0.09f}, 6, 10);
        t.Sphere({0.24f, 1.47f, 0}, {0.09f, 0.08f, 0.09f}, 6, 10);
        torso = t.Build();
        arm = Limb(false);
        leg = Limb(true);
    }
    AddMeshNode(walker, "Body", {}, body, Color::White(), "walker");
    AddMeshNode(walker, "Shirt", {}, torso, shirt, "walker_shirt");
    for (float side : {-1.0f, 1.0f}) {
        bool left = side < 0;
        AddMeshNode(walker, left ? "ArmLeft" : "ArmRight", {side * 0.29f, 1.47f, 0}, arm, shirt,
                    left ? "limb_arm_left" : "limb_arm_right");
        AddMeshNode(walker, left ? "LegLeft" : "LegRight", {side * 0.11f, 0.9f, 0}, leg, kTrousers,
                    left ? "limb_leg_left" : "limb_leg_right");
    }
}

}  // namespace models
