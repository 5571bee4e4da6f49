// The models whose detail grows with their size: what the level budgets reckon from a size is
// what is built (never less, for a building), so a budget on the reckoning bounds the meshes.
#include <gtest/gtest.h>

#include <functional>

#include "content/models/MarkerModels.h"
#include "content/models/StreetModels.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Node;
using engine::Vector3;

std::size_t BuiltTriangles(const std::function<void(Node*)>& add) {
    Node* parent = Node::Create("Model");
    add(parent);
    std::size_t triangles = 0;
    for (Node* child : parent->children())
        if (auto* shape = child->Get<engine::MeshShape>(); shape && shape->mesh)
            triangles += shape->mesh->triangleCount();
    return triangles;
}

class SizedModelsTest : public testing_support::EngineTest {};

TEST_F(SizedModelsTest, TheTrianglesReckonedFromASizeAreThoseBuilt) {
    const Vector3 sizes[] = {{0.1f, 0.1f, 0.1f},  {2.5f, 4, 12},   {12, 8, 24},
                             {2.45f, 2.6f, 6.1f}, {30, 13, 61.3f}, {3, 2, 0.5f}};
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    for (Vector3 s : sizes) {
        SCOPED_TRACE(std::to_string(s.x) + " x " + std::to_string(s.y) + " x " +
                     std::to_string(s.z));
        EXPECT_EQ(BuiltTriangles([&](Node* n) { models::AddContainerStack(n, s, grey); }),
                  models::ContainerStackTriangles(s));
        EXPECT_EQ(BuiltTriangles([&](Node* n) { models::AddTrailerModel(n, s, grey); }),
                  models::TrailerTriangles(s));
        EXPECT_EQ(BuiltTriangles([&](Node* n) { models::AddReversingGuide(n, s, grey); }),
                  models::ReversingGuideTriangles(s));
        for (int style = 0; style < models::kBuildingStyles; ++style)
            EXPECT_GE(models::BuildingTriangles(s),
                      BuiltTriangles([&](Node* n) { models::AddBuildingModel(n, s, style); }))
                << "style " << style;
    }
}

}  // namespace
