// The showroom as the orbiting camera sees it: the hall stands wholly outside the camera's
// circle round the truck on show, so no pillar or wall ever comes between them.
#include <cmath>

#include "platform/engine/MeshShape.h"
#include "platform/engine/World.h"
#include "tests/support/FirstRun.h"
#include "tests/support/OnScreenTest.h"

namespace {

using namespace engine;

class ShowroomTest : public desktop_test::OnScreenTest {};

float Across(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

TEST_F(ShowroomTest, TheHallStandsOutsideTheCamerasCircleRoundTheTruck) {
    ToTheProfileForm();
    SaveTheProfile();
    Run(testing_support::kProfileSavedToMainMenu);
    Run("click MenuCanvas/MainPanel/GarageBtn\nwait 1");
    Node* camera = World::Get().FindActive("MenuCamera");
    Node* target = World::Get().FindActive("CameraTarget");
    Node* hall = World::Get().FindActive("GarageHall");
    ASSERT_TRUE(camera && target && hall);
    Vector3 centre = target->transform().position();
    float circle = Across(camera->transform().position(), centre);
    ASSERT_GT(circle, 5) << "the camera stands back from the truck";
    // Wherever the camera has turned to by now, or will: its distance across stays the same.
    float nearest = 1e9f;
    int vertices = 0;
    for (Node* part : hall->children()) {
        const auto* mesh = part->Get<MeshShape>();
        if (!mesh || !mesh->mesh) continue;
        for (Vector3 p : mesh->mesh->positions) {
            nearest = std::min(nearest, Across(part->transform().LocalToWorld(p), centre));
            ++vertices;
        }
    }
    ASSERT_GT(vertices, 0);
    EXPECT_GT(nearest, circle + 0.5f) << "the hall's nearest point, and the camera's circle";
}

}  // namespace
