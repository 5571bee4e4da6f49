// Tuning: a steering bot drives every shipped level on Bullet, from the truck spawn through the
// checkpoints (and the trailer hook-up where there is one) to the goal, in game time.
#include <algorithm>
#include <cmath>

#include "content/gameplay/LevelCatalog.h"
#include "content/scenes/Scenes.h"
#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/LevelDetail.h"
#include "game/gameplay/TruckPosition.h"
#include "tests/vehicle_physics/TruckRig.h"

namespace vehicle_physics_test {
namespace {

using namespace engine;

// Stands in for the game controller's handling of the route's triggers: passing the shown
// checkpoint shows the next; the trailer yard puts the truck at its spot in reverse gear; the
// hitch holds the truck (kinematic) while the trailer is hooked on and hidden.
class RouteStandIn : public Component {
  public:
    Ref<trundlo::CP_Manager> chain;
    double hookedAt = -1;
    void OnVolumeEnter(Collider& other) override {
        Node* o = other.node();
        auto* place = o->Get<trundlo::TruckPosition>();
        if (o->HasTag("CheckPoint") && chain) chain->NextCCheckPoint();
        if (!place) return;
        if (o->HasTag("AttachTools") && place->truckposition) {
            Transform& spot = place->truckposition->transform();
            transform().SetPositionAndRotation(spot.position(), spot.rotation());
            auto* body = node()->Get<Rigidbody>();
            body->velocity = body->angularVelocity = Vector3::Zero();
            node()->Get<vehicle::CarController>()->ChangeGear(2);
        } else if (o->HasTag("ATT")) {
            node()->Get<Rigidbody>()->isKinematic = true;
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
};

class LevelRouteTest : public TruckRig, public ::testing::WithParamInterface<LevelCase> {
  protected:
    trundlo::LevelDetail* PlaceLevel(LevelCase c) {
        content::LevelCatalog levels =
            content::LoadLevelCatalog(std::string(content::ContentDir()) + "/levels");
        const auto& mode = c.mode == 1 ? levels.modeOne : levels.modeTwo;
        const TemplateRef& level = mode.at(static_cast<std::size_t>(c.index));
        Node* root = level->Copy(level->position(), Quaternion::Identity());
        auto* detail = root->Get<trundlo::LevelDetail>();
        // The road and the level's solid boxes stand as static colliders of their shown size.
        for (const char* solid : {"Road", "Trailer", "Ramp"})
            if (Transform* o = detail->levelData->transform().Find(solid))
                o->node()->Add<BoxCollider>()->size = o->node()->Get<MeshShape>()->size;
        detail->levelData->Activate(true);
        return detail;
    }
    // Heads for `target`, holding `cruise` m/s.
    void SteerToward(Vector3 target, float cruise) {
        Vector3 to = target - position();
        float bearing = std::atan2(to.x, to.z) * math::Rad2Deg - heading();
        while (bearing > 180) bearing -= 360;
        while (bearing < -180) bearing += 360;
        car->steerInput = std::clamp(bearing / 15.0f, -1.0f, 1.0f);
        car->throttleInput = car->speed < cruise ? 1.0f : 0.0f;
    }
};

TEST_P(LevelRouteTest, BotDrivesThroughTheCheckpointsToTheGoal) {
    trundlo::LevelDetail* level = PlaceLevel(GetParam());
    Transform& spawn = level->truckSpwaner->transform();
    SpawnTruck(spawn.position(), spawn.eulerAngles().y);
    auto* standIn = truck->Add<RouteStandIn>();
    standIn->chain = level->cp_manager;
    Transform& content = level->levelData->transform();
    bool hasTrailer = content.Find("Trailer") != nullptr;

    // A player keeps left of the ramps that stand on the right half of some roads.
    const float lane = 3;
    const double limit = 40;  // game seconds; the bot needs 9 to 20 on roads of up to 300 m
    double start = Time::GameTime();
    auto reachedGoal = [&] {
        return std::count(triggers->entered.begin(), triggers->entered.end(), "Goal") > 0;
    };
    while (!reachedGoal() && Time::GameTime() - start < limit) {
        if (standIn->hookedAt >= 0 && Time::GameTime() - standIn->hookedAt > 0.8) {
            body->isKinematic = false;  // hooked on: drive away forward
            car->ChangeGear(0);
            standIn->hookedAt = -1;
        }
        if (car->inReverse()) {
            car->steerInput = 0;
            car->throttleInput = 1;
        } else {
            SteerToward({lane, 0, position().z + 20}, car->maxSpeed);
        }
        Step();
        ASSERT_FALSE(model()->tippedOver()) << "at z " << position().z;
    }
    EXPECT_TRUE(reachedGoal()) << "stopped at z " << position().z << " after "
                               << Time::GameTime() - start << " s";
    std::vector<std::string> checkpoints;
    for (const std::string& name : triggers->entered)
        if (name.starts_with("CheckPoint")) checkpoints.push_back(name);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < level->cp_manager->checkPoints.size(); ++i)
        expected.push_back("CheckPoint" + std::to_string(i));
    EXPECT_EQ(checkpoints, expected) << "each checkpoint once, in order";
    if (hasTrailer) {
        EXPECT_FALSE(content.Find("Trailer")->node()->isActive()) << "hooked on";
        EXPECT_NE(std::find(triggers->entered.begin(), triggers->entered.end(), "Hitch"),
                  triggers->entered.end());
    }
}

std::vector<LevelCase> ShippedLevels() {
    std::vector<LevelCase> all;
    for (int i = 0; i < content::kModeOneLevelCount; ++i) all.push_back({1, i});
    for (int i = 0; i < content::kModeTwoLevelCount; ++i) all.push_back({2, i});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelRouteTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) {
                             return "Mode" + std::to_string(info.param.mode) + "Level" +
                                    std::to_string(info.param.index);
                         });

}  // namespace
}  // namespace vehicle_physics_test
