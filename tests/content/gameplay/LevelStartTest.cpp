// A level as the player finds it on foot: the get-in ring glows on the ground beside the driver's
// door of whichever truck was chosen, in every level, and the walker is the chosen character's
// jointed figure, striding as he walks.
#include <cmath>
#include <set>

#include "content/gameplay/GameplayAssets.h"
#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/TruckTemplates.h"
#include "content/models/FigureModel.h"
#include "content/models/TruckModel.h"
#include "content/scenes/Scenes.h"
#include "game/core/DataManager.h"
#include "game/core/LevelChoice.h"
#include "game/gameplay/GameManagar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeldCommand.h"

namespace {

using namespace engine;

// Each test enters a level through Start, which stores the choices in DataManager, loads the
// gameplay scene and skips the intro, then hands back the manager with the walker out. From there
// the tests measure positions in the truck's space, or compare two node trees shape by shape.
// LiveShapes gives both trees' visible parts in search order, so equal indices are expected to be
// the same part.
class LevelStartTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterScenes();
    }
    // Loads the gameplay scene and has the walker out beside the truck, the intro skipped as
    // its reward does.
    trundlo::GameManagar* Start(int mode, int level, int truck, int character = 0) {
        // The choices are stored before the load because the scene is built from them; changing
        // them afterwards would leave the old truck and level standing.
        auto& data = _Scripts::DataManager::Instance();
        _Scripts::ChooseLevel(data, mode, level);
        data.CurrentPlayer(truck);
        data.CurrentCharacter(character);
        World::Get().LoadSceneNow(2);
        Step();
        auto* gm = trundlo::GameManagar::Instance.get();
        if (!gm) return nullptr;
        gm->AfterCutScene();
        Step(2);
        // Null also stands for a walker who is absent or not live, so a caller's check of the
        // result covers him too.
        return gm->TPSPlayer && gm->TPSPlayer->isLive() ? gm : nullptr;
    }
    static std::vector<MeshShape*> LiveShapes(Node* under) {
        std::vector<MeshShape*> live;
        for (MeshShape* s : under->FindAllInChildren<MeshShape>())
            if (s->isLive()) live.push_back(s);
        return live;
    }
};

TEST_F(LevelStartTest, TheGetInRingStandsAtTheDriversDoorOfEveryTruckInEveryLevel) {
    // The trucks and the level counts are read from the content, so an added truck or level joins
    // the loops by itself.
    const std::vector<content::TruckEntry> garage = content::ContentTrucks();
    const auto trucks = static_cast<int>(garage.size());
    const content::LevelCounts counts = content::ContentLevelCounts();
    for (auto [mode, count] : {std::pair{1, counts.modeOne}, std::pair{2, counts.modeTwo}}) {
        for (int level = 0; level < count; ++level) {
            for (int truck = 0; truck < trucks; ++truck) {
                SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level) +
                             " truck " + std::to_string(truck));
                auto* gm = Start(mode, level, truck);
                ASSERT_TRUE(gm && gm->playertruck && gm->Level);
                Node* volume = gm->Level->levelData->Find("GetIn");
                ASSERT_TRUE(volume);
                Node* ring = volume->Find("GetInRing");
                ASSERT_TRUE(ring && ring->isLive());
                const Transform& t = gm->playertruck->transform();
                // DriverDoor answers in the truck's own space for this truck's shape; it is taken
                // to the world to be compared with the ring.
                Vector3 door = t.LocalToWorld(
                    models::DriverDoor(garage[static_cast<std::size_t>(truck)].shape));
                Vector3 at = ring->transform().position();
                Vector3 off = at - door;
                // Height is dropped so that the 1.05 limit is purely horizontal; the line for the
                // ground checks height on its own, to 0.1.
                off.y = 0;
                EXPECT_LE(off.Magnitude(), 1.05f) << "the ring is at the door";
                EXPECT_NEAR(at.y, door.y, 0.1f) << "on the ground";
                // Outside the cab on the driver's (left) side, not under the truck.
                EXPECT_LT(t.WorldToLocal(at).x, models::DriverDoor(models::TruckShape{}).x - 0.5f);
                // The walker starts out of reach of GET IN and has a few steps to take.
                float walk = Vector3::Distance(gm->TPSPlayer->transform().position(), at);
                EXPECT_GT(walk, 5);
                EXPECT_LT(walk, 15);
            }
        }
    }
}

TEST_F(LevelStartTest, TheWalkerIsTheChosenCharactersFigureAndStridesAsHeWalks) {
    const auto characters = static_cast<int>(content::CharacterNames().size());
    // The first, the last, and one well past the end: with 4 characters these are 0, 3 and 7, and
    // 7 must show the figure of character 0.
    for (int chosen : {0, characters - 1, characters + 3}) {
        SCOPED_TRACE("character " + std::to_string(chosen));
        auto* gm = Start(1, 0, 0, chosen);
        ASSERT_TRUE(gm && gm->TPSPlayer);
        Node* walker = gm->TPSPlayer.get();
        // The same parts as the crew's figure of that character (the first one for an index
        // the list does not have), and nothing else.
        int shown = chosen < characters ? chosen : 0;
        Node* like = Node::Create("Like");
        // The crew's appearances run through the drivers first and then the characters, so a
        // character's index is moved up by the number of drivers: with 5 drivers, character 2 is
        // appearance 7.
        models::AddFigureModel(like, models::CrewAppearance(content::DriverNames().size() +
                                                            static_cast<std::size_t>(shown)));
        std::vector<MeshShape*> parts = LiveShapes(walker), want = LiveShapes(like);
        // Stops here on a difference, because the loop below uses one index for both lists.
        ASSERT_EQ(parts.size(), want.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->node()->name, want[i]->node()->name);
            EXPECT_EQ(parts[i]->look.part, want[i]->look.part);
            EXPECT_EQ(parts[i]->mesh->positions, want[i]->mesh->positions);
            EXPECT_EQ(parts[i]->mesh->colors.size(), want[i]->mesh->colors.size());
        }
        // The pointers in want belong to this figure and must not be used from here on.
        World::Get().Destroy(like);

        MeshShape *left = nullptr, *right = nullptr;
        for (MeshShape* s : parts) {
            if (s->look.part == ShapePart::LeftLeg) left = s;
            if (s->look.part == ShapePart::RightLeg) right = s;
        }
        ASSERT_TRUE(left && right) << "legs that swing from the hips";
        // Lives to the end of this pass of the loop, and so spans all the steps below.
        testing_support::HeldCommand walk({.walk = 1});
        // A swinging leg passes through zero, so one reading could be small in mid-stride; the
        // largest of 30 steps is judged instead.
        float widest = 0;
        for (int i = 0; i < 30; ++i) {
            Step();
            EXPECT_TRUE(left->motion.swings);
            // The legs mirror each other at each step: 12 degrees on the left goes with -12 on the
            // right.
            EXPECT_FLOAT_EQ(left->motion.swingDegrees, -right->motion.swingDegrees);
            widest = std::max(widest, std::fabs(left->motion.swingDegrees));
        }
        EXPECT_GT(widest, 10) << "a stride at a walk";
    }
}

TEST_F(LevelStartTest, TheOutrosStandInLooksAsTheChosenTruckDoes) {
    auto* gm = Start(1, 5, 2);  // a level with an outro
    ASSERT_TRUE(gm && gm->playertruck && gm->Level && gm->Level->endCutScene);
    gm->Level->endCutScene->Activate(true);
    Node* standIn = World::Get().FindByPath("StandIn");
    ASSERT_NE(standIn, nullptr);
    std::vector<MeshShape*> copied = LiveShapes(standIn), truck = LiveShapes(gm->playertruck.get());
    ASSERT_EQ(copied.size(), truck.size());
    // Counts the distinct shadings on the real truck. Were all its parts alike, the matches above
    // would prove little.
    std::set<Shading> shadings;
    for (std::size_t i = 0; i < copied.size(); ++i) {
        SCOPED_TRACE(truck[i]->node()->name);
        const ShapeLook &got = copied[i]->look, &want = truck[i]->look;
        EXPECT_EQ(got.shading, want.shading);
        EXPECT_EQ(got.glow, want.glow);
        EXPECT_EQ(got.part, want.part);
        EXPECT_EQ(got.castsShadow, want.castsShadow);
        EXPECT_EQ(got.decal, want.decal);
        EXPECT_EQ(copied[i]->color, truck[i]->color);
        shadings.insert(want.shading);
    }
    EXPECT_GE(shadings.size(), 4u) << "paint, metal, glass, lamps: the truck has looks to copy";
}

}  // namespace
