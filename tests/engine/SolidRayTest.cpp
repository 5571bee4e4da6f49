// The first still solid a line meets: turned and scaled boxes, spheres and meshes, with moving
// bodies, trigger volumes and what a line starts inside passed over.
#include <optional>
#include <string>

#include "platform/engine/MeshCollider.h"
#include "platform/engine/SolidRay.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class SolidRayTest : public testing_support::EngineTest {
  protected:
    Node* Box(const std::string& name, Vector3 at, Vector3 size, float yaw = 0) {
        Node* o = Node::Create(name);
        o->transform().SetPosition(at);
        o->transform().SetRotation(Quaternion::FromAngles(0, yaw, 0));
        o->Add<BoxCollider>()->size = size;
        return o;
    }
    // A square of two triangles, level at the node's height, 10 m across before scale.
    Node* Floor(const std::string& name, Vector3 at, Vector3 scale) {
        auto mesh = std::make_shared<MeshData>();
        mesh->positions = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        mesh->normals.assign(4, Vector3::Up());
        mesh->indices = {0, 2, 1, 0, 3, 2};
        Node* o = Node::Create(name);
        o->transform().SetPosition(at);
        o->transform().SetLocalScale(scale);
        o->Add<MeshCollider>()->mesh = mesh;
        return o;
    }
    static std::string Met(Vector3 from, Vector3 to) {
        auto hit = FirstSolidHit(from, to);
        return hit ? hit->collider->node()->name : "";
    }
};

TEST_F(SolidRayTest, MeetsTheNearestStillSolidAlongTheLine) {
    Box("Wall", {0, 0, 10}, {4, 4, 1});
    Box("FarWall", {0, 0, 20}, {4, 4, 1});
    // Turned 45 degrees: its corner reaches x = 1.41 where its box round it would reach 1.41
    // too, but at z = 31 the turned box leaves a corner of its square box empty.
    Box("Diamond", {0, 0, 30}, {2, 2, 2}, 45);
    Node* ball = Node::Create("Ball");
    ball->transform().SetPosition({10, 0, 0});
    ball->Add<SphereCollider>()->radius = 1;
    Floor("Ramp", {0, -2, 50}, {2, 1, 2});  // 20 m across once scaled

    struct Case {
        const char* what;
        Vector3 from, to;
        std::string met;
        float fraction;
    } cases[] = {
        {"the first of two walls", {0, 0, 0}, {0, 0, 30}, "Wall", 9.5f / 30},
        {"a wall from behind", {0, 0, 15}, {0, 0, 5}, "Wall", 4.5f / 10},
        {"short of the wall", {0, 0, 0}, {0, 0, 9}, "", 1},
        {"beside the wall", {3, 0, 0}, {3, 0, 30}, "", 1},
        {"the turned box's face", {-5, 0, 30}, {5, 0, 30}, "Diamond", (5 - 1.41421f) / 10},
        {"the turned box's empty corner", {-5, 0, 30.9f}, {-0.9f, 0, 30.9f}, "", 1},
        {"a sphere", {0, 0, 0}, {20, 0, 0}, "Ball", 9.0f / 20},
        {"a sphere missed", {0, 1.5f, 0}, {20, 1.5f, 0}, "", 1},
        {"a scaled mesh from above", {8, 2, 58}, {8, -6, 58}, "Ramp", 0.5f},
        {"a scaled mesh from below", {8, -6, 58}, {8, 2, 58}, "Ramp", 0.5f},
        {"past a scaled mesh's edge", {11, 2, 50}, {11, -6, 50}, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = FirstSolidHit(c.from, c.to);
        EXPECT_EQ(hit ? hit->collider->node()->name : "", c.met);
        if (hit && !c.met.empty()) {
            EXPECT_NEAR(hit->fraction, c.fraction, 1e-3);
            Vector3 expected = Vector3::Lerp(c.from, c.to, c.fraction);
            EXPECT_NEAR(Vector3::Distance(hit->point, expected), 0, 1e-2);
        }
    }
}

TEST_F(SolidRayTest, MeetsAnyTriangleOfALongMesh) {
    // A road-like strip of 3,000 quads a metre long each, laid along z: its triangles lie in
    // many runs and groups, and a line meets the one under it wherever that is.
    auto mesh = std::make_shared<MeshData>();
    const int quads = 3000;
    for (int i = 0; i <= quads; ++i)
        for (float x : {-2.0f, 2.0f}) mesh->positions.push_back({x, 0, static_cast<float>(i)});
    mesh->normals.assign(mesh->positions.size(), Vector3::Up());
    for (uint32_t i = 0; i < quads; ++i) {
        uint32_t a = 2 * i;
        mesh->indices.insert(mesh->indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    Node* strip = Node::Create("Strip");
    strip->Add<MeshCollider>()->mesh = mesh;
    for (float z : {0.5f, 700.25f, 1999.5f, 2999.9f}) {
        SCOPED_TRACE(z);
        auto hit = FirstSolidHit({1, 1, z}, {1, -1, z});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->fraction, 0.5f, 1e-4);
    }
    EXPECT_FALSE(FirstSolidHit({1, 1, 3000.5f}, {1, -1, 3000.5f})) << "past its end";
    EXPECT_FALSE(FirstSolidHit({3, 1, 50}, {3, -1, 50})) << "beside it";
}

TEST_F(SolidRayTest, PassesOverBodiesTriggersAndWhatItStartsIn) {
    Node* car = Box("Car", {0, 0, 5}, {2, 2, 4});
    car->Add<MovingBody>()->followsPhysics = false;
    Node* volume = Box("Volume", {0, 0, 10}, {4, 4, 1});
    volume->Get<BoxCollider>()->isTrigger = true;
    Node* leaves = Node::Create("Leaves");
    leaves->transform().SetPosition({0, 0, 15});
    auto* crown = leaves->Add<SphereCollider>();
    crown->radius = 1;
    crown->stopsBodies = false;  // still in the way of a look
    Box("Shed", {0, 0, 25}, {6, 6, 6});

    EXPECT_EQ(Met({0, 0, 0}, {0, 0, 30}), "Leaves");
    leaves->Activate(false);
    EXPECT_EQ(Met({0, 0, 0}, {0, 0, 30}), "Shed");
    EXPECT_EQ(Met({0, 0, 25}, {0, 0, 40}), "") << "from inside the shed there is no way out";
    World::Get().Destroy(car->Get<MovingBody>());
    Step();
    EXPECT_EQ(Met({0, 0, 0}, {0, 0, 30}), "Car") << "a box whose body is gone stands still";
}

TEST_F(SolidRayTest, WhatIsGatheredNearbyFollowsTheRegionAndTheColliders) {
    Node* wall = Box("Wall", {0, 0, 10}, {4, 4, 1});
    Box("FarAway", {0, 0, 900}, {4, 4, 1});
    SolidsNearby nearby;
    const Bounds region{{-1, -1, 0}, {1, 1, 20}};
    nearby.Cover(region);
    EXPECT_EQ(nearby.gathered(), 1u) << "only what is near";
    auto met = [&](Vector3 from, Vector3 to) {
        auto hit = nearby.FirstHit(from, to);
        return hit ? hit->collider->node()->name : std::string();
    };
    EXPECT_EQ(met({0, 0, 0}, {0, 0, 20}), "Wall");

    Box("Late", {0, 0, 5}, {4, 4, 1});  // a collider came: gathered again
    nearby.Cover(region);
    EXPECT_EQ(met({0, 0, 0}, {0, 0, 20}), "Late");
    World::Get().Destroy(wall);
    Step();
    nearby.Cover(region);
    EXPECT_EQ(met({0, 0, 6}, {0, 0, 20}), "") << "the wall is gone";

    // Moved far along: what is there now.
    nearby.Cover({{-1, -1, 880}, {1, 1, 920}});
    EXPECT_EQ(met({0, 0, 880}, {0, 0, 920}), "FarAway");
}

}  // namespace
