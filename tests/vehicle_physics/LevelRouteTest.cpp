// The route bot drives every shipped level, in both driving models, from the truck spawn along
// the roads through the checkpoints (and backwards onto the trailer where there is one) into the
// goal's parking bay, in game time. Each level and model is its own test, so they run side by
// side; each prints the route's length and the game time it took.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/autoplay/RouteDriver.h"
#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/LevelLayout.h"
#include "content/scenes/Scenes.h"
#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/LevelDetail.h"
#include "game/gameplay/TruckPosition.h"
#include "platform/vehicle/RealPhysics.h"
#include "tests/vehicle_physics/TruckRig.h"

namespace vehicle_physics_test {
namespace {

using namespace engine;

// Stands in for the game controller's handling of the route's triggers: passing the shown
// checkpoint shows the next; the trailer yard puts the truck at its spot in reverse gear; the
// hitch holds the truck (kinematic) for the hook-up, hides the trailer, then gives forward gear
// back; the goal freezes the truck.
class RouteStandIn : public Component {
  public:
    Ref<trundlo::CP_Manager> chain;
    double hookedAt = -1;
    bool parked = false;
    void OnVolumeEnter(Collider& other) override {
        Node* o = other.node();
        auto* place = o->Get<trundlo::TruckPosition>();
        if (o->HasTag("CheckPoint") && chain) chain->NextCCheckPoint();
        if (o->HasTag("CompleteLevel")) {
            parked = true;
            o->Activate(false);
        }
        if (!place) return;
        if (o->HasTag("AttachTools") && place->truckposition) {
            Transform& spot = place->truckposition->transform();
            transform().SetPositionAndRotation(spot.position(), spot.rotation());
            auto* body = node()->Get<MovingBody>();
            body->velocity = body->angularVelocity = Vector3::Zero();
            node()->Get<vehicle::CarController>()->speed = 0;
            node()->Get<vehicle::CarController>()->ChangeGear(2);
        } else if (o->HasTag("ATT")) {
            node()->Get<MovingBody>()->followsPhysics = false;
            hookedAt = Time::GameTime();
        } else {
            return;
        }
        for (auto& on : place->objectOn)
            if (on) on->Activate(true);
        for (auto& off : place->objectoff)
            if (off) off->Activate(false);
        o->Activate(false);
    }
};

struct LevelCase {
    int mode, index;
    bool real;  // Bullet, or the kinematic driving model
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " level " << c.index << (c.real ? " real" : " kinematic");
}

class LevelRouteTest : public TruckRig, public ::testing::WithParamInterface<LevelCase> {
  protected:
    void SetUp() override {
        TruckRig::SetUp();
        if (!GetParam().real) vehicle::StopRealPhysics();
    }
    trundlo::LevelDetail* PlaceLevel(LevelCase c) {
        content::LevelCatalog levels = content::LoadContentLevels();
        const auto& mode = c.mode == 1 ? levels.modeOne : levels.modeTwo;
        const TemplateRef& level = mode.at(static_cast<std::size_t>(c.index));
        Node* root = level->Copy(level->position(), Quaternion::Identity());
        auto* detail = root->Get<trundlo::LevelDetail>();
        detail->levelData->Activate(true);
        return detail;
    }
};

TEST_P(LevelRouteTest, BotDrivesTheRoadsThroughTheCheckpointsIntoTheBay) {
    LevelCase c = GetParam();
    trundlo::LevelDetail* level = PlaceLevel(c);
    Transform& spawn = level->truckSpwaner->transform();
    SpawnTruck(spawn.position(), spawn.anglesDegrees().y);
    auto* standIn = truck->Add<RouteStandIn>();
    standIn->chain = level->cp_manager;
    // What each hitch hides once hooked up: its trailer.
    std::vector<Node*> trailers;
    for (auto* place : level->levelData->FindAllInChildren<trundlo::TruckPosition>(true))
        if (place->node()->HasTag("ATT"))
            for (auto& off : place->objectoff)
                if (off) trailers.push_back(off.get());

    app::autoplay::RouteDriver driver;
    const double limit = 300;  // game seconds; a player needs one to three minutes
    double start = Time::GameTime();
    float offRoad = 0;
    auto* roads = World::Get().FindFirst<content::LevelRoads>();
    ASSERT_TRUE(roads);
    while (!standIn->parked && Time::GameTime() - start < limit) {
        if (standIn->hookedAt >= 0 && Time::GameTime() - standIn->hookedAt > 0.8) {
            body->followsPhysics = true;  // hooked on: drive away forward
            car->ChangeGear(0);
            standIn->hookedAt = -1;
        }
        app::autoplay::Pedals p = driver.Step(*car);
        car->command.steer = p.steer;
        car->command.throttle = p.throttle;
        car->command.brake = p.brake;
        Step();
        Vector3 local = roads->transform().WorldToLocal(position());
        offRoad = std::max(offRoad, roads->layout->network.DistanceOffRoad(local));
        if (c.real) {
            ASSERT_FALSE(model()->tippedOver()) << "at " << position().x << ", " << position().z;
        }
    }
    double took = Time::GameTime() - start;
    std::printf("[ route ] mode %d level %d %s: %.0f m of road, %.1f s\n", c.mode, c.index,
                c.real ? "real" : "kinematic", static_cast<double>(driver.plannedMetres()), took);
    ASSERT_TRUE(standIn->parked) << "stopped at " << position().x << ", " << position().z
                                 << " after " << took << " s";
    EXPECT_LE(offRoad, 1.5f) << "the truck's centre kept to the roads";

    std::vector<std::string> checkpoints;
    for (const std::string& name : triggers->entered)
        if (name.starts_with("CheckPoint")) checkpoints.push_back(name);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < level->cp_manager->checkPoints.size(); ++i)
        expected.push_back("CheckPoint" + std::to_string(i));
    EXPECT_EQ(checkpoints, expected) << "each checkpoint once, in order";
    for (Node* trailer : trailers)
        EXPECT_FALSE(trailer->isActive()) << trailer->name << " hooked on";
}

std::vector<LevelCase> ShippedLevels() {
    std::vector<LevelCase> all;
    for (bool real : {false, true}) {
        const content::LevelCounts counts = content::ContentLevelCounts();
        for (int i = 0; i < counts.modeOne; ++i) all.push_back({1, i, real});
        for (int i = 0; i < counts.modeTwo; ++i) all.push_back({2, i, real});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelRouteTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) {
                             return "Mode" + std::to_string(info.param.mode) + "Level" +
                                    std::to_string(info.param.index) +
                                    (info.param.real ? "Real" : "Kinematic");
                         });

}  // namespace
}  // namespace vehicle_physics_test
