// What the views drop: a level's long meshes cut into pieces draw the very pixels they drew
// whole, in fewer triangles, their shadows included; and nothing the camera's near plane is
// inside of is drawn, so no wall or board is cut open across the picture.
#include <memory>

#include "app/frontend/render/WorldRenderer.h"
#include "content/gameplay/GeneratedLevel.h"
#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/LevelLayout.h"
#include "content/models/PartMeshBuilder.h"
#include "tests/support/CaseNames.h"
#include "tests/support/DesktopTest.h"

using namespace engine;
using desktop_test::RenderedTest;

namespace {

struct Pose {
    Vector3 at;
    Vector3 angles;
};

TEST_F(RenderedTest, ALevelCutIntoPiecesDrawsEveryPixelItDrewWholeInFewerTriangles) {
    // A 3-km road winding in rows 75 m apart, kerbed, marked and lined with trees.
    content::GeneratedLevelSize size;
    size.points = 120;
    size.placedItems = 10;
    size.checkpoints = 2;
    size.objects = 2;
    auto file = content::ReadLevelText("winding.json", content::GeneratedLevelText(size),
                                       content::GameplayLevelLimits());
    ASSERT_TRUE(file.level);
    auto layout = content::MakeLevelLayout(*file.level);
    content::BuildLevelLayout(Node::Create("Level"), layout);
    Node* sun = Node::Create("Sun");
    sun->transform().SetAnglesDegrees({50, -30, 0});
    sun->Add<Light>();
    Node* eye = Node::Create("Eye");
    eye->Add<Camera>();
    // Behind the start looking down the row; turned round at the row's end with the kerbs
    // beside and behind it shading the road in view; up high over the rows; low at a turn.
    const Pose poses[] = {{{-9, 4.5f, 0}, {14, 90, 0}},
                          {{990, 4, 3}, {12, -100, 0}},
                          {{400, 60, -40}, {45, 20, 0}},
                          {{1000, 1.5f, 40}, {5, 180, 0}}};
    auto draw = [&](float pieceMetres, long* triangles, long* shadowed, long* draws) {
        std::vector<frontend::PixelImage> frames;
        frontend::WorldRenderer world(pieceMetres);
        for (const Pose& p : poses) {
            eye->transform().SetPosition(p.at);
            eye->transform().SetAnglesDegrees(p.angles);
            world.Render(frontend::ViewCamera::FromMain(), kW, kH);
            frames.push_back(Shown());
            *triangles += world.trianglesDrawn();
            *shadowed += world.shadowTrianglesDrawn();
            *draws += world.drawCalls();
        }
        return frames;
    };
    long wholeTriangles = 0, wholeShadowed = 0, wholeDraws = 0;
    long cutTriangles = 0, cutShadowed = 0, cutDraws = 0;
    auto whole = draw(0, &wholeTriangles, &wholeShadowed, &wholeDraws);
    auto cut = draw(frontend::kPieceMetres, &cutTriangles, &cutShadowed, &cutDraws);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        int differing = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) differing += whole[i].At(x, y) != cut[i].At(x, y);
        EXPECT_EQ(differing, 0) << "pose " << i;
    }
    EXPECT_LT(cutTriangles, wholeTriangles * 9 / 10);
    EXPECT_LT(cutShadowed, wholeShadowed / 2);
    // A stretch of road in view is one draw, not one a piece.
    EXPECT_LE(cutDraws, wholeDraws * 2) << wholeDraws;
}

TEST_F(RenderedTest, ATowerOutOfViewStillCastsItsShadowIntoIt) {
    desktop_test::AddSunlitGround();
    // A low sun, 20 degrees up, throws a 20-m tower's shadow 55 m along (-0.5, 0, 0.87).
    World::Get().FindFirst<Light>()->transform().SetAnglesDegrees({20, -30, 0});
    Node* tower = Node::Create("Tower");
    tower->transform().SetPosition({0, 10, 0});
    tower->Add<MeshShape>()->size = {2, 20, 2};
    // The camera stands over the shadow 25 m out, looking along it, the tower behind it.
    Node* eye = Node::Create("Eye");
    eye->transform().SetPosition({-12.5f, 2, 21.65f});
    eye->transform().SetAnglesDegrees({20, -30, 0});
    eye->Add<Camera>();
    frontend::WorldRenderer world;
    world.Render(frontend::ViewCamera::FromMain(), kW, kH);
    EXPECT_EQ(world.shapesDrawn(), 1) << "only the ground is in view";
    frontend::PixelImage shaded = Shown();
    tower->Activate(false);
    world.Render(frontend::ViewCamera::FromMain(), kW, kH);
    frontend::PixelImage bare = Shown();
    int darker = 0;
    for (int y = 0; y < kH; y += 4)
        for (int x = 0; x < kW; x += 4)
            darker += frontend::Green(shaded.At(x, y)) + 20 < frontend::Green(bare.At(x, y));
    EXPECT_GT(darker, 500) << "the tower's shadow on the ground in view";
}

// Something red standing on the ground at the origin, 3 m high and `width` wide and deep.
enum class Standing {
    Block,  // an open mesh, as a sign with a flat arrow on its board is: drawn from both sides,
            // so from inside it its far walls fill the view
    Hall,   // four closed walls round its floor: the camera within its bounds, in none
    Box,    // a primitive, closed, as the level's ground is
};

struct InsideCase {
    const char* what;
    Standing standing;
    float width;
    Vector3 eye;
    float yaw;
    bool drawn;
};

class CameraInsideTest : public RenderedTest, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(CameraInsideTest, WhatTheNearPlaneIsInsideOfIsNotDrawn) {
    const InsideCase& c = GetParam();
    desktop_test::AddSunlitGround();
    Node* block = Node::Create("Block");
    auto* shape = block->Add<MeshShape>();
    shape->color = {0.9f, 0.1f, 0.1f, 1};
    if (c.standing == Standing::Box) {
        block->transform().SetPosition({0, 1.5f, 0});
        shape->size = {c.width, 3, c.width};
    } else {
        models::PartMeshBuilder b;
        float half = c.width / 2;
        if (c.standing == Standing::Hall) {
            for (float side : {-1.0f, 1.0f}) {
                b.Box({side * half, 1.5f, 0}, {0.3f, 3, c.width});
                b.Box({0, 1.5f, side * half}, {c.width, 3, 0.3f});
            }
        } else {
            b.Box({0, 1.5f, 0}, {c.width, 3, c.width});
        }
        auto mesh = std::make_shared<MeshData>(*b.Build());
        mesh->closed = c.standing == Standing::Hall;
        shape->kind = ShapeKind::Mesh;
        shape->mesh = mesh;
    }
    Node* eye = Node::Create("Eye");
    eye->transform().SetPosition(c.eye);
    eye->transform().SetAnglesDegrees({0, c.yaw, 0});
    eye->Add<Camera>();
    frontend::WorldRenderer world;
    world.Render(frontend::ViewCamera::FromMain(), kW, kH);
    EXPECT_EQ(world.shapesDrawn(), c.drawn ? 2 : 1) << c.what;  // the ground's always
    // A closed box cut open shows nothing of its inside: only the others show on screen.
    if (c.standing == Standing::Box) return;
    frontend::Pixel middle = Shown().At(kW / 2, kH / 2);
    bool red = frontend::Red(middle) > frontend::Green(middle) + 40 &&
               frontend::Red(middle) > frontend::Blue(middle) + 40;
    EXPECT_EQ(red, c.drawn) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Block, CameraInsideTest,
    ::testing::Values(
        InsideCase{"inside the block", Standing::Block, 3, {0, 1.5f, 0}, 0, false},
        // The eye outside, the near plane 0.3 m ahead of it through the face.
        InsideCase{"near plane through its face", Standing::Block, 3, {0, 1.5f, -1.65f}, 0, false},
        InsideCase{"just outside, facing it", Standing::Block, 3, {0, 1.5f, -1.9f}, 0, true},
        InsideCase{"just outside, beside it, turned to it",
                   Standing::Block,
                   3,
                   {-1.9f, 1.5f, 0},
                   90,
                   true},
        InsideCase{"in a hall, facing a wall", Standing::Hall, 10, {0, 1.5f, 0}, 0, true},
        InsideCase{"inside a closed box", Standing::Box, 3, {0, 1.5f, 0}, 0, false},
        // As broad as the ground: cut open at the near plane, not lost.
        InsideCase{"near plane through a 100-m box's face",
                   Standing::Box,
                   100,
                   {0, 1.5f, -50.15f},
                   0,
                   true}),
    testing_support::NameFromWhat());

}  // namespace
