// Level 3 as the player sees it: the black that hides the truck being put before the trailer
// fades back to the picture, the container the truck brings away looks as the trailer it came
// from did (not a grey box round it), and the chase camera stays out of the hills round the
// level, respawn or not.
#include <algorithm>
#include <cmath>
#include <optional>

#include "content/gameplay/GameplayAssets.h"
#include "content/gameplay/LevelLayout.h"
#include "content/scenes/Scenes.h"
#include "game/core/DataManager.h"
#include "game/gameplay/GameManagar.h"
#include "game/gameplay/PlayerHendle.h"
#include "platform/vehicle/ChaseCamera.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class LevelViewTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterScenes();
        auto& data = _Scripts::DataManager::Instance();
        data.CurrentMode(1);
        data.CurrentLevel(3);
        data.CurrentPlayer(2);
        World::Get().LoadSceneNow(2);
        Step();
        gm = trundlo::GameManagar::Instance.get();
        ASSERT_TRUE(gm && gm->Level && gm->playertruck);
        gm->AfterCutScene();
        Step(2);
    }
    // The world box of a shape's triangles.
    static Bounds Extent(const MeshShape& s) {
        const Transform& t = s.node()->transform();
        Bounds b{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
        for (Vector3 p : s.mesh->positions) {
            Vector3 w = t.LocalToWorld(Vector3::Scale(p, s.size) + s.offset);
            b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y), std::min(b.min.z, w.z)};
            b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y), std::max(b.max.z, w.z)};
        }
        return b;
    }
    static std::vector<MeshShape*> LiveShapes(Node* under) {
        std::vector<MeshShape*> live;
        for (MeshShape* s : under->FindAllInChildren<MeshShape>())
            if (s->isLive() && s->mesh) live.push_back(s);
        return live;
    }
    // The height of the hills' surface over (x, z), or nothing where they do not reach.
    std::optional<float> HillTop(float x, float z) const {
        MeshShape* shape = nullptr;
        for (MeshShape* s : gm->Level->node()->FindAllInChildren<MeshShape>())
            if (s->node()->name == "Hills") shape = s;
        if (!shape) return std::nullopt;
        const Transform& t = shape->node()->transform();
        const auto& pos = shape->mesh->positions;
        const auto& idx = shape->mesh->indices;
        std::optional<float> top;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            Vector3 a = t.LocalToWorld(pos[idx[i]]), b = t.LocalToWorld(pos[idx[i + 1]]),
                    c = t.LocalToWorld(pos[idx[i + 2]]);
            // Barycentric weights of (x, z) in the triangle seen from above.
            float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
            if (std::fabs(d) < 1e-6f) continue;
            float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
            float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
            if (u < 0 || v < 0 || u + v > 1) continue;
            float y = u * a.y + v * b.y + (1 - u - v) * c.y;
            if (!top || y > *top) top = y;
        }
        return top;
    }
    trundlo::GameManagar* gm = nullptr;
};

TEST_F(LevelViewTest, TheBlackFadesBackToThePicture) {
    auto* image = gm->blackPanel ? gm->blackPanel->Get<Image>() : nullptr;
    ASSERT_TRUE(image);
    StepSeconds(1);  // the level's own fades are over
    ASSERT_FALSE(gm->blackPanel->isActive());
    gm->StartSequence(gm->FadeOn(1));
    struct Moment {
        double at;
        float least, most;
    } moments[] = {{0.1, 1, 1}, {0.45, 0.99f, 1}, {0.75, 0.3f, 0.7f}, {0.95, 0, 0.2f}};
    double now = 0;
    for (const Moment& m : moments) {
        StepSeconds(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        ASSERT_TRUE(gm->blackPanel->isActive());
        EXPECT_GE(image->color.a, m.least);
        EXPECT_LE(image->color.a, m.most);
    }
    StepSeconds(0.1);
    EXPECT_FALSE(gm->blackPanel->isActive());
    // A shorter fade begun during a longer one neither cuts it short nor blacks it out again.
    gm->StartSequence(gm->FadeOn(1));
    StepSeconds(0.75);
    float fading = image->color.a;
    gm->StartSequence(gm->FadeOn(0.1f));
    Step();
    EXPECT_LT(image->color.a, fading);
}

TEST_F(LevelViewTest, TheCoupledContainerLooksAsItsTrailerDid) {
    Node* trailer = gm->Level->levelData->Find("Trailer0");
    Node* hitch = gm->Level->levelData->Find("Hitch0");
    ASSERT_TRUE(trailer && hitch && hitch->Get<BoxCollider>());
    const Color load = content::ContainerColour(static_cast<std::size_t>(gm->ContainerIndex()));
    // The trailer waits painted as its load.
    bool painted = false;
    for (MeshShape* s : LiveShapes(trailer))
        painted |= std::find(s->mesh->colors.begin(), s->mesh->colors.end(), load) !=
                   s->mesh->colors.end();
    EXPECT_TRUE(painted);

    auto* handler = gm->playertruck->Get<trundlo::PlayerHendle>();
    ASSERT_TRUE(handler && handler->containerObject);
    handler->OnVolumeEnter(*hitch->Get<BoxCollider>());
    StepSeconds(1.5);
    EXPECT_FALSE(trailer->isActive());
    std::vector<MeshShape*> boxes;
    for (const auto& type : handler->containerType)
        if (type && type->isActive())
            for (MeshShape* s : LiveShapes(type.get())) boxes.push_back(s);
    ASSERT_EQ(boxes.size(), 1u) << "the level's container shows, alone";
    EXPECT_EQ(boxes[0]->color, load);
    // What carries it stands beneath it: nothing of the bed closes over the container.
    Bounds container = Extent(*boxes[0]);
    ASSERT_TRUE(handler->containerObject->isActive());
    for (MeshShape* s : LiveShapes(handler->containerObject.get())) {
        SCOPED_TRACE(s->node()->name);
        EXPECT_LE(Extent(*s).max.y, container.min.y + 0.1f);
    }
}

TEST_F(LevelViewTest, TheChaseCameraStaysOutOfTheHillsRespawnOrNot) {
    ASSERT_TRUE(gm->drive_Camera);
    Node* lens = gm->drive_Camera->node();
    lens->Activate(true);
    Transform& truck = gm->playertruck->transform();
    // In the field at the foot of the hills south of the start, facing into the level: the hill
    // rises behind it, where the camera would hang.
    auto* roads = gm->Level->node()->FindInChildren<content::LevelRoads>();
    ASSERT_TRUE(roads && roads->layout);
    // (The hills' foot is 90 m past the ground's edge round the roads, the yard and scenery.)
    float south = roads->layout->groundMin.z;
    truck.SetPositionAndRotation({5, 0, south - 90}, Quaternion::FromAngles(0, 0, 0));
    ASSERT_TRUE(HillTop(5, south - 110)) << "the hills stand behind";
    for (const char* moment : {"driven there", "after a respawn"}) {
        SCOPED_TRACE(moment);
        Step(3);
        Vector3 at = lens->transform().position();
        auto top = HillTop(at.x, at.z);
        if (top) {
            EXPECT_GT(at.y, *top + 0.3f) << "above the hill under it";
        }
        Vector3 local = truck.WorldToLocal(at);
        EXPECT_LT(local.z, 0) << "behind the truck";
        EXPECT_GT(local.y, 2) << "over it";
        gm->RespawnCar();
    }
}

}  // namespace
