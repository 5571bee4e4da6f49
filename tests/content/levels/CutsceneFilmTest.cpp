// A cutscene films the level: while the intro plays, its camera is the one shown, the roads and
// scenery are there to see, and the camera flies out along the route and back to the truck.
#include <algorithm>

#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/LevelFile.h"
#include "content/gameplay/LevelTemplate.h"
#include "game/gameplay/LevelDetail.h"
#include "platform/engine/Engine.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// Builds one level from its shipped file without the gameplay scene, switches its intro on by hand
// and samples the camera as time is stepped. A second camera stands in for the truck's, to show
// that the intro takes the picture over and gives it back.
class CutsceneFilmTest : public testing_support::EngineTest {};

TEST_F(CutsceneFilmTest, TheIntroFliesTheRouteToTheGoalAndBackOverAShownLevel) {
    auto file = content::ReadLevelFile(
        content::LevelFilePath(std::string(TRUNDLO_CONTENT_DIR) + "/levels", 1, 1),
        content::GameplayLevelLimits());
    ASSERT_TRUE(file.level);
    Node* root = content::MakeLevelTemplate("Level", *file.level)->Copy();
    auto* detail = root->Get<trundlo::LevelDetail>();
    ASSERT_TRUE(detail->startCutScene);
    Node* fallback = Node::Create("OtherCamera");
    fallback->Add<Camera>()->depth = 1;  // the chase camera's depth
    detail->startCutScene->Activate(true);
    Step();
    Camera* shown = Camera::Active();
    ASSERT_TRUE(shown);
    EXPECT_NE(shown->node(), fallback) << "the intro films, not the truck's camera";
    EXPECT_FALSE(detail->levelData->isActive()) << "the route's content comes after the intro";
    Node* layout = root->Find("Layout");
    ASSERT_TRUE(layout && layout->isActive());
    EXPECT_FALSE(layout->FindAllInChildren<MeshShape>().empty()) << "roads and scenery to see";

    // The goal stays at the truck's spawn unless a CompleteLevel trigger is found; with several,
    // the last one counts.
    Vector3 goal = file.level->truckSpwaner.position, spawn = goal;
    for (const auto& t : file.level->triggers)
        if (t.tag == "CompleteLevel") goal = t.at.position;
    // Drops the height, so how high the camera flies does not count in the distances.
    auto flat = [](Vector3 p) { return Vector3{p.x, 0, p.z}; };
    float nearestGoal = 1e9f;
    // The timer is optional in the level file and is read here without a check, so the level used
    // must set one.
    const float length = *file.level->startCutscneTimer;
    // Stops just short of the full length, so the last reading is taken while the intro still
    // films.
    for (float t = 0; t < length - 0.05f; t += 0.05f) {
        StepSeconds(0.05);
        nearestGoal = std::min(nearestGoal,
                               Vector3::Distance(flat(shown->transform().position()), flat(goal)));
    }
    EXPECT_LT(nearestGoal, 40) << "the camera reaches the goal";
    EXPECT_LT(Vector3::Distance(flat(shown->transform().position()), flat(spawn)), 25)
        << "and comes back to the truck";
    // With the intro's camera gone, the other one must be active again after a step.
    detail->startCutScene->Activate(false);
    Step();
    EXPECT_EQ(Camera::Active()->node(), fallback);
}

}  // namespace
