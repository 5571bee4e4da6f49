// The crew are people, each their own: a jointed figure (head, torso, two arms, two legs) and no
// two of them alike in outline or in colours.
#include <set>
#include <tuple>

#include "content/models/FigureModel.h"
#include "platform/engine/Engine.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// What can be compared of a figure once its node is gone. Sets drop repeats and order, so two
// figures are alike only if they fill the same cells or use the same colours.
struct Seen {
    std::set<std::tuple<int, int, int>> outline;  // 4 cm cells that hold a corner of the figure
    std::set<std::tuple<int, int, int>> colours;
    int parts = 0;
    float height = 0;
};

// Builds the figure, measures it and destroys it again, so figures never stand in the world
// together.
Seen Look(const models::FigureLook& look) {
    Node* person = Node::Create("Person");
    models::AddFigureModel(person, look);
    Seen s;
    for (MeshShape* shape : person->FindAllInChildren<MeshShape>()) {
        ++s.parts;
        const Transform& t = shape->node()->transform();
        for (std::size_t i = 0; i < shape->mesh->positions.size(); ++i) {
            // Limbs hang on their own nodes, so corners are taken to world space before they are
            // measured together.
            Vector3 p = t.LocalToWorld(shape->mesh->positions[i]);
            s.height = std::max(s.height, p.y);
            // The cast cuts towards zero: 0.10 m / 0.04 gives cell 2.
            s.outline.insert({static_cast<int>(p.x / 0.04f), static_cast<int>(p.y / 0.04f),
                              static_cast<int>(p.z / 0.04f)});
            // Colours are optional in a mesh; indexing an empty list would read out of bounds.
            // Steps of 0.05 keep tiny differences from counting.
            if (!shape->mesh->colors.empty()) {
                Color c = shape->mesh->colors[i];
                s.colours.insert({static_cast<int>(c.r * 20), static_cast<int>(c.g * 20),
                                  static_cast<int>(c.b * 20)});
            }
        }
    }
    World::Get().Destroy(person);
    return s;
}

class FigureModelTest : public testing_support::EngineTest {};

TEST_F(FigureModelTest, EveryOneOfTheCrewIsAJointedFigureUnlikeTheOthers) {
    std::vector<Seen> crew;
    for (std::size_t i = 0; i < 8; ++i) crew.push_back(Look(models::CrewLook(i)));
    for (std::size_t i = 0; i < crew.size(); ++i) {
        EXPECT_EQ(crew[i].parts, 5) << "a body and four limbs on their joints, figure " << i;
        EXPECT_GT(crew[i].height, 1.4f);
        EXPECT_LT(crew[i].height, 2.1f);
        // Comparing only with earlier figures meets each pair once, 28 pairs for eight figures.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(crew[i].outline, crew[j].outline) << i << " and " << j << " in outline";
            EXPECT_NE(crew[i].colours, crew[j].colours) << i << " and " << j << " in colour";
        }
    }
}

}  // namespace
