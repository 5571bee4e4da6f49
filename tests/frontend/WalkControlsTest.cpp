// A first run's walk by touch alone, through the whole front end: the left thumb's stick walks
// the driver to the truck, the right thumb's drag turns him, and "GET IN" at the door gets him in.
#include <sstream>

#include "app/Session.h"
#include "app/frontend/FrontEnd.h"
#include "app/scenario/Scenario.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "platform/vehicle/Walker.h"
#include "tests/support/DesktopTest.h"

namespace {

using namespace engine;
using Phase = frontend::FrontEnd::Phase;
using Part = frontend::WalkControls::Part;

// Plays a first level by sending finger events to the front end and reading back where the walker
// stands and which controls are up. SetUp boots the session and runs scenario commands that leave
// the driver on foot in a loaded level. Each test then mixes fe.Touch calls, which tell fingers
// apart by id, with Frames, which lets the front end and the session take in the touches.
// Positions come from walk.RectOf, so the tests hold no screen coordinates of their own.
class WalkControlsTest : public desktop_test::DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        session.Boot(dataDir, 60);
        fe.SetScreen(2532, 1170, 3);  // a phone held landscape, three pixels a dp
        Run("choose mode 1\nchoose level 0\nchoose truck 0\nload-scene 2\nwait 4");
        // The advert is closed only if one is up, with half a second more before a test starts.
        if (ads::AdDisplay::Shown()) Run("ad close\nwait 0.5");
    }
    void Run(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        ASSERT_EQ(app::RunScenario(in, session, out), 0) << out.str();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The front end has its turn before the session steps, so touches sent since the last
            // frame come ahead of the step they are meant for.
            fe.BeforeStep(session.frameSeconds(), 0, {});
            session.StepFrame();
        }
    }
    // Null stands both for a path that isn't found and for a node that isn't live, so a test needs
    // one check for either.
    Node* Visible(const std::string& path) {
        Node* o = World::Get().FindByPath(path);
        return o && o->isLive() ? o : nullptr;
    }
    app::Session session;
    frontend::FrontEnd fe{nullptr};
};

TEST_F(WalkControlsTest, TheStickWalksTheDriverToTheTruckAndGetInPutsHimInTheCab) {
    Frames(1);
    frontend::WalkControls& walk = fe.walk();
    ASSERT_TRUE(walk.visible()) << "on foot in a level the stick is up";
    auto* walker = World::Get().FindFirst<vehicle::Walker>();
    ASSERT_TRUE(walker);
    Vector3 start = walker->transform().position();
    EXPECT_FALSE(walk.door()) << "no GET IN far from the door";

    Rect stick = walk.RectOf(Part::Stick);
    fe.Touch(Phase::Down, 7, stick.center());
    fe.Touch(Phase::Move, 7, {stick.center().x, stick.y});  // pushed to the top: forward
    // One frame at a time, to stop as soon as the door is in reach; 120 frames without it fail the
    // assert below.
    for (int i = 0; i < 120 && !walk.door(); ++i) Frames(1);
    ASSERT_TRUE(walk.door()) << "GET IN comes up at the door";
    EXPECT_GT(walker->transform().position().z, start.z + 0.5f) << "walked forward";
    fe.Touch(Phase::Up, 7, {stick.center().x, stick.y});
    // One frame for the release to be taken in before the resting place is noted; the ten after it
    // may then move him less than 0.05.
    Frames(1);
    Vector3 stopped = walker->transform().position();
    Frames(10);
    EXPECT_LT(Vector3::Distance(walker->transform().position(), stopped), 0.05f)
        << "let go, the stick stops him";

    Rect getIn = walk.RectOf(Part::GetIn);
    fe.Touch(Phase::Down, 8, getIn.center());
    fe.Touch(Phase::Up, 8, getIn.center());
    // RunScenario is given the session and not the front end, so the Frames call after it is what
    // lets the walking controls notice that the walker has gone.
    Run("wait 1.5");
    Frames(1);
    EXPECT_TRUE(Visible("GameplayCanvas/DriveCanvas/StartButton")) << "in the cab";
    EXPECT_FALSE(walk.visible()) << "the walking controls go with the walker";
}

TEST_F(WalkControlsTest, ARightThumbDragTurnsTheWalkerAndItsCamera) {
    Frames(1);
    auto* walker = World::Get().FindFirst<vehicle::Walker>();
    ASSERT_TRUE(walker);
    float yaw = walker->transform().anglesDegrees().y;
    Rect look = fe.walk().RectOf(Part::Look);
    // Starting three tenths in from the left leaves room for the 200-pixel drag to the right.
    Vector2 from{look.x + look.width * 0.3f, look.center().y};
    fe.Touch(Phase::Down, 3, from);
    for (int i = 1; i <= 20; ++i) {
        fe.Touch(Phase::Move, 3, {from.x + 10.0f * static_cast<float>(i), from.y});
        Frames(1);
    }
    fe.Touch(Phase::Up, 3, {from.x + 200, from.y});
    // The remainder takes the turn the short way round: from 350 to 20 degrees the plain
    // difference is -330, which becomes 30.
    float turned = std::remainder(walker->transform().anglesDegrees().y - yaw, 360.0f);
    EXPECT_GT(turned, 5) << "dragged right, he turns right";
    Frames(5);
    EXPECT_NEAR(std::remainder(walker->transform().anglesDegrees().y - yaw, 360.0f), turned, 0.5f)
        << "let go, he stops turning";
}

}  // namespace
