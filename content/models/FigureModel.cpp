/*
 * Builds a person from three painted meshes: a torso with its head, one arm and one leg.
 * AddFigureModel hangs them under a frame node scaled by the height, and uses the arm and the leg
 * twice, once a side. The torso is laid out from the ground up, a limb downwards from its own
 * joint, so turning a limb's node swings it about the shoulder or hip. CrewAppearance supplies
 * ready looks to pass in.
 */
#include "content/models/FigureModel.h"

#include "content/kit/SurfaceLook.h"
#include "content/models/PartMeshBuilder.h"
#include "platform/engine/MeshShape.h"

namespace models {

namespace looks = content::looks;

using namespace engine;

namespace {

const Color kBoots{0.18f, 0.12f, 0.08f, 1};
const Color kVest{0.95f, 0.85f, 0.1f, 1};

// Girth thickens a limb but leaves its length alone, so joints and feet keep their heights on slim
// and stout figures alike.
std::shared_ptr<const MeshData> Limb(bool leg, const FigureAppearance& l) {
    PartMeshBuilder b;
    if (leg) {
        // Parts overlap so that no gap shows at the knee: the thigh ends at -0.22 - 0.23 = -0.45,
        // the shin starts at -0.62 + 0.2 = -0.42.
        b.Paint(l.trousers).Cylinder({0, -0.22f, 0}, 0.1f * l.girth, 0.46f, 10);
        b.Cylinder({0, -0.62f, 0}, 0.085f * l.girth, 0.4f, 10);
        b.Paint(kBoots).Box({0, -0.86f, 0.05f}, {0.16f, 0.1f, 0.28f});
    } else {
        b.Paint(l.shirt).Cylinder({0, -0.16f, 0}, 0.065f * l.girth, 0.34f, 8);
        b.Paint(l.skin).Cylinder({0, -0.45f, 0}, 0.05f * l.girth, 0.28f, 8);
        b.Sphere({0, -0.63f, 0}, {0.06f, 0.07f, 0.06f}, 5, 8);
    }
    return b.Build();
}

std::shared_ptr<const MeshData> Body(const FigureAppearance& l) {
    PartMeshBuilder b;
    const float g = l.girth;
    b.Paint(l.trousers).Box({0, 0.9f, 0}, {0.42f * g, 0.14f, 0.24f * g});  // belt and hips
    b.Paint(l.shirt).Box({0, 1.22f, 0}, {0.46f * g, 0.6f, 0.26f * g});
    for (float side : {-1.0f, 1.0f})
        b.Sphere({side * 0.24f * g, 1.47f, 0}, {0.09f, 0.08f, 0.09f}, 5, 8);
    if (l.jacket) {
        // Each layer is wider and deeper than the one beneath (0.46, 0.48, then 0.49 times the
        // girth across), so no two side faces share a plane and flicker.
        b.Paint(kVest).Box({0, 1.25f, 0}, {0.48f * g, 0.44f, 0.28f * g});
        b.Paint({0.8f, 0.8f, 0.8f, 1}).Box({0, 1.18f, 0}, {0.49f * g, 0.05f, 0.29f * g});  // stripe
    }
    b.Paint(l.skin).Cylinder({0, 1.56f, 0}, 0.06f, 0.1f, 8);  // neck
    b.Sphere({0, 1.7f, 0}, {0.12f, 0.14f, 0.13f}, 8, 12);
    b.Paint({0.1f, 0.08f, 0.08f, 1});
    // The eyes have to break the surface: the head reaches about z = 0.119 here and their fronts
    // 0.125.
    for (float side : {-1.0f, 1.0f}) b.Box({side * 0.045f, 1.72f, 0.12f}, {0.03f, 0.025f, 0.01f});
    // Hair and caps are ellipsoids round the crown and must stay outside the skull: Short tops out
    // at 1.85, the head at 1.84.
    switch (l.hairStyle) {
        case FigureAppearance::Hair::Short:
            b.Paint(l.hair).Sphere({0, 1.76f, -0.01f}, {0.125f, 0.09f, 0.13f}, 6, 12);
            break;
        case FigureAppearance::Hair::Long:
            b.Paint(l.hair).Sphere({0, 1.76f, -0.02f}, {0.13f, 0.1f, 0.14f}, 6, 12);
            b.Box({0, 1.6f, -0.09f}, {0.24f, 0.3f, 0.08f});  // down the back
            break;
        case FigureAppearance::Hair::Cap:
            b.Paint(l.hair).Sphere({0, 1.78f, -0.01f}, {0.13f, 0.08f, 0.135f}, 6, 12);
            b.Box({0, 1.78f, 0.14f}, {0.2f, 0.02f, 0.12f});  // the peak
            break;
        case FigureAppearance::Hair::Bald:
            break;
    }
    return b.Build();
}

}  // namespace

FigureAppearance CrewAppearance(std::size_t index) {
    using H = FigureAppearance::Hair;
    // Rows follow the field order of FigureAppearance. A row's place is its identity, so inserting
    // one changes the look of every index after it.
    static const FigureAppearance looks[] = {
        {1.0f,
         1.1f,
         {0.87f, 0.67f, 0.5f, 1},
         {0.3f, 0.18f, 0.1f, 1},
         H::Short,
         {0.75f, 0.2f, 0.15f, 1},
         {0.2f, 0.24f, 0.35f, 1},
         false},
        {0.94f,
         0.9f,
         {0.95f, 0.78f, 0.65f, 1},
         {0.55f, 0.25f, 0.1f, 1},
         H::Long,
         {0.2f, 0.6f, 0.55f, 1},
         {0.15f, 0.15f, 0.2f, 1},
         false},
        {1.05f,
         1.2f,
         {0.55f, 0.38f, 0.26f, 1},
         {0.1f, 0.1f, 0.12f, 1},
         H::Cap,
         {0.25f, 0.35f, 0.7f, 1},
         {0.35f, 0.3f, 0.22f, 1},
         true},
        {0.98f,
         0.95f,
         {0.78f, 0.6f, 0.45f, 1},
         {0.1f, 0.1f, 0.1f, 1},
         H::Bald,
         {0.9f, 0.9f, 0.88f, 1},
         {0.1f, 0.2f, 0.45f, 1},
         false},
        {0.9f,
         1.0f,
         {0.98f, 0.82f, 0.7f, 1},
         {0.9f, 0.75f, 0.35f, 1},
         H::Short,
         {0.95f, 0.55f, 0.1f, 1},
         {0.25f, 0.25f, 0.3f, 1},
         false},
        {0.96f,
         0.88f,
         {0.45f, 0.3f, 0.2f, 1},
         {0.08f, 0.06f, 0.05f, 1},
         H::Long,
         {0.7f, 0.2f, 0.55f, 1},
         {0.2f, 0.2f, 0.25f, 1},
         false},
        {1.08f,
         1.05f,
         {0.7f, 0.52f, 0.38f, 1},
         {0.85f, 0.1f, 0.1f, 1},
         H::Cap,
         {0.3f, 0.3f, 0.32f, 1},
         {0.3f, 0.35f, 0.25f, 1},
         true},
        {0.85f,
         1.15f,
         {0.9f, 0.7f, 0.55f, 1},
         {0.6f, 0.6f, 0.6f, 1},
         H::Short,
         {0.35f, 0.6f, 0.25f, 1},
         {0.4f, 0.28f, 0.18f, 1},
         false},
    };
    // The index wraps, so none is out of range: with eight rows, 10 gives row 2.
    return looks[index % std::size(looks)];
}

void AddFigureModel(Node* figure, const FigureAppearance& look) {
    Node* frame = Node::Create("Figure", figure);
    // Scaling the frame moves the joints along with the meshes: at height 0.9 the hips come down
    // from 0.9 to 0.81.
    frame->transform().SetLocalScale({look.height, look.height, look.height});
    const float g = look.girth;
    AddMeshNode(frame, "Body", {}, Body(look), Color::White(), looks::kPlain);
    // Left and right can share a mesh because a limb is symmetrical about x = 0; the node's place
    // and the look's part tell them apart.
    auto arm = Limb(false, look), leg = Limb(true, look);
    for (float side : {-1.0f, 1.0f}) {
        bool left = side < 0;
        AddMeshNode(frame, left ? "ArmLeft" : "ArmRight", {side * 0.29f * g, 1.47f, 0}, arm,
                    Color::White(), looks::Limb(left ? ShapePart::LeftArm : ShapePart::RightArm));
        AddMeshNode(frame, left ? "LegLeft" : "LegRight", {side * 0.11f * g, 0.9f, 0}, leg,
                    Color::White(), looks::Limb(left ? ShapePart::LeftLeg : ShapePart::RightLeg));
    }
}

}  // namespace models
