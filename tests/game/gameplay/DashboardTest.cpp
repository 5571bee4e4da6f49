// The driving dashboard: its readings, which target its arrow points to and the off-road hint.
#include "game/gameplay/DriveDashboard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using trundlo::DriveDashboard;

TEST(DashboardHelpers, BearingAimAndDistance) {
    const Vector3 at{0, 0, 0}, north{0, 0, 1};
    struct Bearing {
        Vector3 forward, to;
        float degrees;
    };
    for (const Bearing& c : std::vector<Bearing>{{north, {0, 5, 10}, 0},
                                                 {north, {10, 0, 0}, 90},
                                                 {north, {-10, 0, 0}, -90},
                                                 {north, {10, 0, 10}, 45},
                                                 {{1, 0, 0}, {0, 0, 10}, -90},
                                                 {north, {0, 0, 0}, 0}})
        EXPECT_NEAR(trundlo::BearingDegrees(at, c.forward, c.to), c.degrees, 0.01f)
            << c.to.x << " " << c.to.z;
    EXPECT_NEAR(std::fabs(trundlo::BearingDegrees(at, north, {0, 0, -10})), 180, 0.01f);

    std::vector<Vector3> way{{0, 0, 0}, {0, 0, 10}, {0, 9, 30}, {20, 0, 30}};
    EXPECT_EQ(trundlo::AimPoint(way, at, 25), (Vector3{0, 9, 30})) << "heights do not count";
    EXPECT_EQ(trundlo::AimPoint(way, at, 100), way.back());
    EXPECT_EQ(trundlo::AimPoint({}, at, 25), at);
    EXPECT_FLOAT_EQ(trundlo::GroundLength(way), 50);

    // What is left of the way from a point beside it, foot first.
    std::vector<Vector3> bend{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    struct Left {
        Vector3 at;
        float metres;
    };
    for (const Left& c : std::vector<Left>{
             {{0, 0, 0}, 20}, {{1, 0, 4}, 17}, {{5, 0, 11}, 6}, {{12, 0, 10}, 2}, {{0, 0, -3}, 23}})
        EXPECT_NEAR(trundlo::RemainingLength(bend, c.at), c.metres, 0.01f)
            << c.at.x << " " << c.at.z;

    struct Distance {
        float metres;
        const char* text;
    };
    for (const Distance& c : std::vector<Distance>{
             {0, "0 m"}, {47.4f, "45 m"}, {993, "995 m"}, {995, "1.0 km"}, {12345, "12.3 km"}})
        EXPECT_EQ(trundlo::DistanceText(c.metres), c.text);
}

class DashboardTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Node* truck = Node::Create("Truck");
        car = truck->Add<vehicle::CarController>();
        car->SetDrivingModel(nullptr);  // the truck stays where and as fast as a test puts it
        Node* ui = Node::Create("Dashboard");
        board = ui->Add<DriveDashboard>();
        board->car = car;
        board->speedText = Node::Create("Speed", ui)->Add<Text>();
        board->gearText = Node::Create("Gear", ui)->Add<Text>();
        board->distanceText = Node::Create("Distance", ui)->Add<Text>();
        board->arrow = Node::Create("Arrow", ui);
        board->offRoadHint = Node::Create("Hint", ui);
        // One straight road along x = 0, 8 m wide; a route is the straight way there.
        board->roads.distanceOffRoad = [](Vector3 p) { return std::fabs(p.x) - 4; };
        board->roads.route = [this](Vector3 from, Vector3 to) {
            routes++;
            return std::vector<Vector3>{from, {0, 0, from.z}, {0, 0, to.z}, to};
        };
    }
    Node* Trigger(const std::string& tag, Vector3 at) {
        Node* o = Node::Create(tag);
        o->tag = tag;
        o->transform().SetPosition(at);
        o->Add<BoxCollider>()->isTrigger = true;
        return o;
    }
    float ArrowTurn() const {
        float z = board->arrow->transform().localAnglesDegrees().z;
        return z > 180 ? z - 360 : z;
    }

    vehicle::CarController* car = nullptr;
    DriveDashboard* board = nullptr;
    int routes = 0;
};

TEST_F(DashboardTest, ShowsSpeedGearAndTheWayToTheNextTargetInRouteOrder) {
    // The yard is nearer as the crow flies; the checkpoint comes first along the road.
    Node* checkpoint = Trigger("CheckPoint", {0, 2, 120});
    Trigger("AttachTools", {100, 2, 60});
    Node* goal = Trigger("CompleteLevel", {0, 2, 400});
    Trigger("ATT", {0, 2, -30});
    Trigger("PlayerChange", {0, 1, 5});  // walking matters are not the dashboard's
    car->speed = -4.2f;
    Step();
    EXPECT_EQ(board->target(), checkpoint);
    EXPECT_EQ(board->speedText->text, "15");
    EXPECT_EQ(board->gearText->text, "D");
    EXPECT_EQ(board->distanceText->text, "120 m");
    EXPECT_TRUE(board->arrow->isActive());
    EXPECT_NEAR(ArrowTurn(), 0, 0.1f) << "straight ahead";

    // Turned right of the road: the arrow turns left, anticlockwise, to point back along it.
    car->transform().SetRotation(Quaternion::FromAngles(0, 45, 0));
    Step();
    EXPECT_NEAR(ArrowTurn(), 45, 0.1f);

    checkpoint->Activate(false);  // passed: the next target at once, not at the next look
    Step();
    ASSERT_NE(board->target(), nullptr);
    EXPECT_EQ(board->target()->tag, "AttachTools");

    car->ChangeGear(2);  // backing onto a trailer: the hitch behind, straight
    int before = routes;
    Step();
    EXPECT_EQ(board->target()->tag, "ATT");
    EXPECT_EQ(board->gearText->text, "R");
    EXPECT_EQ(board->distanceText->text, "30 m");
    EXPECT_EQ(routes, before) << "backing up asks the roads nothing";

    car->ChangeGear(0);
    for (const char* done : {"ATT", "AttachTools"}) World::Get().FindTagged(done)->Activate(false);
    Step();
    EXPECT_EQ(board->target(), goal);
    goal->Activate(false);
    Step();
    EXPECT_EQ(board->target(), nullptr);
    EXPECT_FALSE(board->arrow->isActive());
    EXPECT_EQ(board->distanceText->text, "");
}

TEST_F(DashboardTest, TheDistanceRunsFromTheTrucksLeadingEndAndKeepsUpWithIt) {
    // An 8-m truck meets a checkpoint with its nose, 4 m ahead of its middle, and a hitch with
    // its tail.
    auto* box = car->node()->Add<BoxCollider>();
    box->size = {2.6f, 3.2f, 8};
    Trigger("CheckPoint", {0, 2, 100});
    Trigger("ATT", {0, 2, -60});
    struct Reading {
        float middle;  // z of the truck's middle
        const char* text;
    };
    // Each a frame after the last, well inside one look at the roads.
    Step();
    for (const Reading& r :
         std::vector<Reading>{{50, "45 m"}, {66, "30 m"}, {85, "10 m"}, {95, "0 m"}}) {
        car->transform().SetPosition({0, 0, r.middle});
        Step();
        EXPECT_EQ(board->distanceText->text, r.text) << "middle at " << r.middle;
    }
    car->transform().SetPosition({0, 0, -40});
    car->ChangeGear(2);
    Step();
    EXPECT_EQ(board->target()->tag, "ATT");
    EXPECT_EQ(board->distanceText->text, "15 m") << "from the tail, 4 m behind the middle";
}

TEST_F(DashboardTest, TheArrowStaysOnACountedCheckpointUntilTheNoseIsThrough) {
    car->node()->Add<BoxCollider>()->size = {2.6f, 3.2f, 8};
    Node* checkpoint = Trigger("CheckPoint", {0, 2, 100});
    Trigger("CompleteLevel", {0, 2, 300});
    struct Moment {
        float middle;  // z of the truck's middle, 4 m behind its nose
        const char* target;
        const char* text;
    };
    Step();
    for (const Moment& m : std::vector<Moment>{{88, "CheckPoint", "10 m"},
                                               {93, "CheckPoint", "5 m"},  // counted here
                                               {95.5f, "CheckPoint", "0 m"},
                                               {96.5f, "CompleteLevel", "200 m"}}) {
        car->transform().SetPosition({0, 0, m.middle});
        if (m.middle == 93) checkpoint->Activate(false);  // met metres before its gate
        Step();
        ASSERT_NE(board->target(), nullptr) << m.middle;
        EXPECT_EQ(board->target()->tag, m.target) << "middle at " << m.middle;
        EXPECT_EQ(board->distanceText->text, m.text) << "middle at " << m.middle;
    }
}

TEST_F(DashboardTest, TheOffRoadHintShowsOnceTheTruckIsClearlyOffTheRoad) {
    Trigger("CompleteLevel", {0, 2, 400});
    struct Case {
        float x;
        bool hint;
    };
    // The road's edge is at 4 m; the hint waits for the margin beyond it.
    for (const Case& c : std::vector<Case>{{0, false},
                                           {4 + board->offRoadMargin - 0.1f, false},
                                           {4 + board->offRoadMargin + 0.1f, true},
                                           {-30, true},
                                           {3, false}}) {
        car->transform().SetPosition({c.x, 0, 10});
        StepSeconds(board->replanSeconds);
        EXPECT_EQ(board->offRoadHint->isActive(), c.hint) << c.x;
        EXPECT_EQ(board->offRoad(), c.hint) << c.x;
    }
    // From the field the arrow leads to the road first, not across it to the goal.
    car->transform().SetPosition({-30, 0, 10});
    StepSeconds(board->replanSeconds);
    EXPECT_GT(ArrowTurn(), -90.5f);
    EXPECT_LT(ArrowTurn(), -45) << "towards the road on the truck's right";
}

}  // namespace
