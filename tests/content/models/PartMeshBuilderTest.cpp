// The builder's round parts carry no triangle nobody sees: a cylinder's flat ends go only where
// asked (the one kept facing the way it should), a sphere's poles have no slivers of no area.
#include <gtest/gtest.h>

#include "content/models/PartMeshBuilder.h"

namespace {

using engine::Vector3;
using models::PartMeshBuilder;

TEST(PartMeshBuilder, ACylinderHasOnlyTheEndsAskedForAndStaysClosed) {
    struct Case {
        PartMeshBuilder::Ends ends;
        int up, down;  // triangles facing straight up and down
    };
    const int segments = 10;
    for (Case c :
         {Case{PartMeshBuilder::Ends::Both, segments, segments},
          Case{PartMeshBuilder::Ends::Top, segments, 0}, Case{PartMeshBuilder::Ends::None, 0, 0}}) {
        PartMeshBuilder b;
        b.Cylinder({0, 1, 0}, 0.5f, 2, segments, engine::Quaternion::Identity(), c.ends);
        auto mesh = b.Build();
        int up = 0, down = 0, round = 0;
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
            Vector3 p = mesh->positions[mesh->indices[t]],
                    q = mesh->positions[mesh->indices[t + 1]],
                    r = mesh->positions[mesh->indices[t + 2]];
            Vector3 facing = Vector3::Cross(q - p, r - p).Normalized();
            if (facing.y > 0.99f && p.y > 1.99f)
                ++up;
            else if (facing.y < -0.99f && p.y < 0.01f)
                ++down;
            else
                ++round;
        }
        EXPECT_EQ(up, c.up);
        EXPECT_EQ(down, c.down);
        EXPECT_EQ(round, 2 * segments);
        EXPECT_TRUE(mesh->closed);
    }
}

TEST(PartMeshBuilder, ASphereHasNoTrianglesOfNoAreaAtItsPoles) {
    PartMeshBuilder b;
    b.Sphere({}, {1, 2, 1}, 6, 8);
    auto mesh = b.Build();
    float area = 0;
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        Vector3 p = mesh->positions[mesh->indices[t]], q = mesh->positions[mesh->indices[t + 1]],
                r = mesh->positions[mesh->indices[t + 2]];
        float twice = Vector3::Cross(q - p, r - p).Magnitude();
        EXPECT_GT(twice, 1e-4f) << "triangle " << t / 3;
        area += twice / 2;
    }
    // Nothing of the surface is lost: an ellipsoid of radii 1, 2, 1 has about 21.5 m² of it.
    EXPECT_NEAR(area, 21.48f, 2.5f);
}

}  // namespace
