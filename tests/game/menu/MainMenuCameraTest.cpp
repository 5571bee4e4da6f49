/*
 * Steps the menu camera around a fixed target and measures its turning speed, distance and view
 * direction. The drag tests feed pointer positions through Input and read `cam->x`, the degrees
 * turned per frame, after enough frames for it to settle.
 */
#include "game/menu/MainMenuCamera.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing_support::EngineTest;

class MainMenuCameraTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Input is shared between tests, so it is cleared before and after each one; a held
        // pointer would otherwise turn the next camera.
        Input::Reset();
        Node* target = Node::Create("Target");
        target->transform().SetLocalPosition({0, 1, 0});
        Node* o = Node::Create("Camera");
        o->transform().SetLocalPosition({0, 3, -8});
        cam = o->Add<trundlo::MainMenuCamera>();
        cam->target = target;
        Step();
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
    // Holds the pointer and moves it `pixels` to the right every frame for `frames` frames.
    void Drag(int frames, float pixels) {
        Input::SetPointerButton(0, true);
        for (int i = 0; i < frames; ++i) {
            Input::SetPointerPosition({500 + pixels * static_cast<float>(i + 1), 500});
            Step();
        }
        Input::SetPointerButton(0, false);
    }
    float Heading() const {
        Vector3 p = cam->transform().position();
        // Zero at the starting place, straight down the negative z axis. It holds because the
        // target stands at x = 0 and z = 0.
        return std::atan2(p.x, -p.z) * math::kDegreesPerRadian;
    }
    trundlo::MainMenuCamera* cam = nullptr;
};

TEST_F(MainMenuCameraTest, CirclesTheTargetSlowlyLookingAtIt) {
    Step(600);
    EXPECT_NEAR(cam->x, 0.1f, 1e-3f) << "0.1 degrees a frame with the default speed";
    float before = Heading();
    // Ten frames at 0.1 degrees make one degree; the check leaves the direction open.
    Step(10);
    EXPECT_NEAR(std::fabs(Heading() - before), 1.0f, 0.05f);
    EXPECT_NEAR(Vector3::Distance(cam->transform().position(), {0, 1, 0}),
                Vector3::Distance({0, 3, -8}, {0, 1, 0}), 1e-3f);
    Vector3 toTarget = (Vector3{0, 1, 0} - cam->transform().position()).Normalized();
    EXPECT_NEAR(Vector3::Dot(cam->transform().forward(), toTarget), 1, 1e-3f);
}

TEST_F(MainMenuCameraTest, ADragTurnsFasterAndOnlyWhenTurningIsAllowed) {
    // 40 pixels count as 4 units, so 10 pixels make one. The clamp to 2 gives 10 degrees a frame,
    // or 5 per unit.
    Drag(120, 40);  // 4 axis units a frame, clamped to 2
    EXPECT_NEAR(cam->x, 10, 0.1f) << "up to 10 degrees a frame";
    Step(600);
    EXPECT_NEAR(cam->x, 0.1f, 1e-3f) << "eases back to the slow circle";

    cam->rotatio = false;
    Drag(120, 40);
    EXPECT_NEAR(cam->x, 0.1f, 1e-3f);
}

}  // namespace
