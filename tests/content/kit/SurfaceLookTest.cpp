// The looks the model builders give their parts: what the renderer shades, lights and moves
// comes from these alone, so a part that lost its look would stand still or go dark.
#include <gtest/gtest.h>

#include <vector>

#include "content/models/FigureModel.h"
#include "content/models/TruckModel.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// Builds a truck of the default shape and a walker straight from the model builders, with no level
// or scene, and runs one table of expected looks over both. Each row names a part by its path
// under one of the two nodes.
class SurfaceLook : public testing_support::EngineTest {};

TEST_F(SurfaceLook, ATrucksAndAWalkersPartsCarryTheLooksThatShadeLightAndMoveThem) {
    Node* truck = Node::Create("Truck");
    models::AddTruckModel(truck, models::TruckShape{}, {0.8f, 0.2f, 0.1f, 1});
    Node* walker = Node::Create("Walker");
    models::AddFigureModel(walker, models::CrewAppearance(0));
    struct Case {
        Node* under;
        const char* part;
        Shading shading;
        Glow glow;
        ShapePart moves;
    };
    // Columns are the owner, the part's path, how it is shaded, which light it gives and how it
    // moves. Wheel0 and Wheel3 stand for the wheels; a walker's limbs each have a moving part of
    // their own, while his body is fixed.
    for (const Case& c : std::vector<Case>{
             {truck, "Paint", Shading::Paint, Glow::None, ShapePart::Fixed},
             {truck, "Frame", Shading::Metal, Glow::None, ShapePart::Fixed},
             {truck, "Windows", Shading::Glass, Glow::None, ShapePart::Fixed},
             {truck, "Headlights", Shading::Lamp, Glow::Headlight, ShapePart::Fixed},
             {truck, "BrakeLights", Shading::Lamp, Glow::Brake, ShapePart::Fixed},
             {truck, "Wheel0", Shading::Rubber, Glow::None, ShapePart::Wheel},
             {truck, "Wheel3", Shading::Rubber, Glow::None, ShapePart::Wheel},
             {walker, "Figure/Body", Shading::Plain, Glow::None, ShapePart::Fixed},
             {walker, "Figure/ArmLeft", Shading::Plain, Glow::None, ShapePart::LeftArm},
             {walker, "Figure/ArmRight", Shading::Plain, Glow::None, ShapePart::RightArm},
             {walker, "Figure/LegLeft", Shading::Plain, Glow::None, ShapePart::LeftLeg},
             {walker, "Figure/LegRight", Shading::Plain, Glow::None, ShapePart::RightLeg},
         }) {
        SCOPED_TRACE(c.part);
        Node* node = c.under->Find(c.part);
        // Leaves the whole test, so the rows after a missing part go unchecked.
        ASSERT_NE(node, nullptr);
        const ShapeLook& look = node->Get<MeshShape>()->look;
        EXPECT_EQ(look.shading, c.shading);
        EXPECT_EQ(look.glow, c.glow);
        EXPECT_EQ(look.part, c.moves);
        // Holds for each row alike, glass and lamps included: they cast shadows and are not
        // decals.
        EXPECT_TRUE(look.castsShadow);
        EXPECT_FALSE(look.decal);
    }
}

}  // namespace
