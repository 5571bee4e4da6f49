// A long mesh cut into pieces the views can drop: every triangle kept once, as it was, in a
// piece whose bounds hold it; and whether a point is inside what a mesh's faces enclose.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "app/frontend/render/MeshPieces.h"
#include "content/roads/RoadMesh.h"
#include "content/roads/RoadNetwork.h"
#include "tests/support/CaseNames.h"

using engine::Vector3;
using frontend::CutIntoPieces;
using frontend::InsideMesh;
using frontend::MeshPiece;

namespace {

using Triangle = std::array<uint32_t, 3>;

std::vector<Triangle> Triangles(const std::vector<uint32_t>& indices) {
    std::vector<Triangle> out;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        out.push_back({indices[i], indices[i + 1], indices[i + 2]});
    return out;
}

// A road 1.2 km long that turns back on itself, with its kerbs, as a level builds it.
engine::MeshData WindingKerbs() {
    content::RoadSpec road;
    road.name = "Road";
    road.points = {{0, 0, 0}, {600, 0, 0}, {600, 0, 80}, {0, 0, 80}};
    road.widths = {8, 8, 8, 8};
    content::RoadNetwork network({road}, {});
    return content::BuildRoadMeshes(road, network, 0).edges;
}

TEST(MeshPieces, ALongMeshKeepsEveryTriangleOnceInAPieceOfTensOfMetresThatHoldsIt) {
    engine::MeshData mesh = WindingKerbs();
    std::vector<uint32_t> cut = mesh.indices;
    std::vector<MeshPiece> pieces = CutIntoPieces(mesh.positions, cut, 48);

    // The same triangles, corners in the same order (so each still faces out), none lost or
    // doubled; the vertices are not touched, so neighbouring pieces share their edges exactly.
    auto before = Triangles(mesh.indices), after = Triangles(cut);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);

    // Some 1.3 km of kerb on each side, in squares of 48 m: tens of pieces, not thousands.
    EXPECT_GE(pieces.size(), 20u);
    EXPECT_LE(pieces.size(), 60u);
    uint32_t next = 0;
    for (const MeshPiece& piece : pieces) {
        EXPECT_EQ(piece.firstIndex, next);  // the pieces tile the index list in order
        next += piece.indexCount;
        EXPECT_LT(piece.max.x - piece.min.x, 48 + 30);  // a square, and what its edge triangles
        EXPECT_LT(piece.max.z - piece.min.z, 48 + 30);  // reach past it
        for (uint32_t i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; ++i) {
            Vector3 p = mesh.positions[cut[i]];
            ASSERT_TRUE(piece.Holds(p));
            ASSERT_LE(Vector3::Distance(p, piece.centre), piece.radius * 1.0001f);
        }
    }
    EXPECT_EQ(next, cut.size());
    // The pieces follow the road: one after another they are neighbours, so a stretch in view
    // is one run of indices.
    for (std::size_t k = 1; k < pieces.size(); ++k)
        EXPECT_LT(Vector3::Distance(pieces[k - 1].centre, pieces[k].centre), 120) << k;
}

TEST(MeshPieces, AMeshOfAFewSquaresOrNoCuttingStaysWholeInItsOwnOrder) {
    engine::MeshData kerbs = WindingKerbs();
    for (float metres : {0.0f, 1000.0f}) {
        std::vector<uint32_t> cut = kerbs.indices;
        std::vector<MeshPiece> pieces = CutIntoPieces(kerbs.positions, cut, metres);
        ASSERT_EQ(pieces.size(), 1u) << metres;
        EXPECT_EQ(cut, kerbs.indices);
        // Round the mesh's origin, as a model's node stands, holding every vertex.
        EXPECT_EQ(pieces[0].centre, Vector3{});
        float reach = 0;
        for (Vector3 p : kerbs.positions) reach = std::max(reach, p.Magnitude());
        EXPECT_EQ(pieces[0].radius, reach);
        EXPECT_EQ(pieces[0].indexCount, cut.size());
    }
}

// Boxes as a model builder makes them: twelve triangles each, facing out.
void AddBox(std::vector<Vector3>& positions, std::vector<uint32_t>& indices, Vector3 lo,
            Vector3 hi) {
    auto base = static_cast<uint32_t>(positions.size());
    for (int i = 0; i < 8; ++i)
        positions.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    // Each face's corners counter-clockwise seen from outside in this left-handed world.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        for (int k : {0, 1, 2}) indices.push_back(base + static_cast<uint32_t>(f[k]));
        for (int k : {0, 2, 3}) indices.push_back(base + static_cast<uint32_t>(f[k]));
    }
}

struct InsideCase {
    const char* what;
    Vector3 point;
    bool inside;
};

class InsideMeshTest : public ::testing::TestWithParam<InsideCase> {};

TEST_P(InsideMeshTest, CountsOnlyWhatTheFacesEnclose) {
    // A hall: four walls 0.4 m thick round a 20 x 20 m floor, and a crate standing in it that
    // overlaps a wall, so one point is inside two solids.
    std::vector<Vector3> positions;
    std::vector<uint32_t> indices;
    AddBox(positions, indices, {-10, 0, -10}, {10, 6, -9.6f});
    AddBox(positions, indices, {-10, 0, 9.6f}, {10, 6, 10});
    AddBox(positions, indices, {-10, 0, -10}, {-9.6f, 6, 10});
    AddBox(positions, indices, {9.6f, 0, -10}, {10, 6, 10});
    AddBox(positions, indices, {7, 0, 7}, {9.8f, 2, 9.8f});
    // Winding each face the way a builder does: a check that the cross product points out.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        Vector3 a = positions[indices[i]], b = positions[indices[i + 1]],
                c = positions[indices[i + 2]];
        Vector3 out = Vector3::Cross(b - a, c - a), middle = (a + b + c) / 3;
        Vector3 box = positions[indices[i] / 8 * 8] + positions[indices[i] / 8 * 8 + 7];
        ASSERT_GT(Vector3::Dot(out, middle - box * 0.5f), 0) << "face " << i / 3;
    }
    for (float metres : {0.0f, 4.0f}) {  // whole, and cut into pieces
        std::vector<uint32_t> cut = indices;
        auto pieces = CutIntoPieces(positions, cut, metres);
        EXPECT_EQ(InsideMesh(positions, cut, pieces, GetParam().point), GetParam().inside)
            << GetParam().what << ", pieces of " << metres << " m";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hall, InsideMeshTest,
    ::testing::Values(InsideCase{"in the hall's middle, inside its bounds", {0, 3, 0}, false},
                      InsideCase{"in a wall", {0, 3, -9.8f}, true},
                      InsideCase{"in the crate", {8, 1, 8}, true},
                      InsideCase{"in the crate where it is in the wall too", {9.7f, 1, 9.7f}, true},
                      InsideCase{"above the wall", {0, 7, -9.8f}, false},
                      InsideCase{"under the wall", {0, -1, -9.8f}, false},
                      InsideCase{"outside beside it", {12, 3, 0}, false},
                      // Straight under the diagonal the crate top's two triangles share.
                      InsideCase{"under the line the top's halves share", {8.4f, 1, 8.4f}, true}),
    testing_support::NameFromWhat());

}  // namespace
