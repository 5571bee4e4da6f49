// The camera a front end draws from: the deepest live one, the first made of equals.
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Takes a few cameras through equal depths, disabling, deactivation and destruction, and asks
// Camera::Active() for the answer after each change. It is one running story: every expectation
// rests on the state left by the steps above it, so moving or dropping a step changes what the
// later ones prove.
class ActiveCameraTest : public EngineTest {};

}  // namespace

TEST_F(ActiveCameraTest, TheDeepestLiveCameraFirstMadeOfEquals) {
    EXPECT_EQ(Camera::Active(), nullptr);
    auto* menu = Node::Create("menu")->Add<Camera>();
    auto* equal = Node::Create("equal")->Add<Camera>();
    Step();
    EXPECT_EQ(Camera::Active(), menu) << "the first made of equal depth";

    Node* chaseNode = Node::Create("chase");
    auto* chase = chaseNode->Add<Camera>();
    chase->depth = 1;
    Step();
    EXPECT_EQ(Camera::Active(), chase);
    chase->SetEnabled(false);
    EXPECT_EQ(Camera::Active(), menu) << "disabled";
    chase->SetEnabled(true);
    chaseNode->Activate(false);
    EXPECT_EQ(Camera::Active(), menu) << "on an inactive object";
    chaseNode->Activate(true);
    EXPECT_EQ(Camera::Active(), chase);
    Destroy(chaseNode);
    EXPECT_EQ(Camera::Active(), menu) << "being destroyed";
    // Destroy is given the camera component here, not its node as with chase above.
    Destroy(menu);
    Step();
    EXPECT_EQ(Camera::Active(), equal) << "destroyed";
}
