// A static triangle mesh stands in the Bullet world as the mesh the front end draws: a raised
// ramp deck that bodies land on and rays hit, placed and scaled as its node is, gone with it.
#include <memory>

#include "platform/engine/MeshCollider.h"
#include "platform/physics/BulletWorld.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A 10 m square deck, its top 2 m up, facing up.
std::shared_ptr<const MeshData> Deck() {
    auto mesh = std::make_shared<MeshData>();
    mesh->positions = {{-5, 2, -5}, {-5, 2, 5}, {5, 2, 5}, {5, 2, -5}};
    mesh->normals.assign(4, Vector3::Up());
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

class MeshColliderTest : public testing_support::EngineTest {
  protected:
    std::unique_ptr<physics::BulletWorld> bullet;
    void SetUp() override {
        EngineTest::SetUp();
        bullet = physics::BulletWorld::Install();
    }
    void TearDown() override {
        bullet.reset();
        EngineTest::TearDown();
    }
    Node* Place(Vector3 at, Vector3 scale = Vector3::One(),
                std::shared_ptr<const MeshData> mesh = Deck()) {
        Node* o = Node::Create("Deck");
        o->transform().SetPosition(at);
        o->transform().SetLocalScale(scale);
        o->Add<MeshCollider>()->mesh = mesh;
        return o;
    }
    float HeightBelow(Vector3 from) {
        physics::RayHit hit;
        if (!bullet->Raycast(from, from - Vector3{0, 50, 0}, &hit)) return -1;
        return hit.point.y;
    }
};

TEST_F(MeshColliderTest, ABodyLandsOnTheDeckWhereItIsPlaced) {
    Place({20, 1, 0});
    Node* crate = Node::Create("Crate");
    crate->transform().SetPosition({20, 6, 0});
    crate->Add<BoxCollider>();
    crate->Add<MovingBody>()->mass = 5;
    StepSeconds(3);
    EXPECT_NEAR(crate->transform().position().y, 3.5f, 0.05f);  // deck top 1 + 2, half a crate
    EXPECT_EQ(bullet->staticCount(), 1u);
}

TEST_F(MeshColliderTest, RaysFollowThePlaceAndScaleOfTheNode) {
    Node* deck = Place({0, 0, 0}, {2, 1.5f, 2});
    Step(3);                                         // a fixed step or two
    EXPECT_NEAR(HeightBelow({9, 20, 0}), 3, 0.01f);  // 10 m wide doubled reaches x = 9
    EXPECT_FLOAT_EQ(HeightBelow({11, 20, 0}), -1);
    deck->transform().SetPosition({0, 4, 0});
    Step(3);  // a fixed step or two
    EXPECT_NEAR(HeightBelow({0, 20, 0}), 7, 0.01f);
    Bounds b = deck->Get<MeshCollider>()->bounds();
    EXPECT_NEAR(b.min.x, -10, 1e-4f);
    EXPECT_NEAR(b.max.y, 7, 1e-4f);
}

TEST_F(MeshColliderTest, AnEmptyOrDamagedMeshStandsNowhereAndARemovedOneLeaves) {
    auto damaged = std::make_shared<MeshData>(*Deck());
    damaged->indices = {0, 1, 9};  // a corner that is not there
    Place({0, 0, 0}, Vector3::One(), damaged);
    Place({30, 0, 0}, Vector3::One(), std::make_shared<MeshData>());
    Node* good = Place({60, 0, 0});
    Step(3);  // a fixed step or two
    EXPECT_FLOAT_EQ(HeightBelow({0, 20, 0}), -1);
    EXPECT_FLOAT_EQ(HeightBelow({30, 20, 0}), -1);
    EXPECT_NEAR(HeightBelow({60, 20, 0}), 2, 0.01f);
    Destroy(good);
    Step(2);
    EXPECT_FLOAT_EQ(HeightBelow({60, 20, 0}), -1);
}

}  // namespace
