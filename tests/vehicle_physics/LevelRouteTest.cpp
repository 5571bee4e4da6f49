// Tuning: a steering bot drives the shipped first level on Bullet, from the truck spawn through
// the checkpoints to the goal, in game time a player would take.
#include <cmath>

#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/LevelTemplate.h"
#include "content/scenes/Scenes.h"
#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/LevelDetail.h"
#include "tests/vehicle_physics/TruckRig.h"

namespace vehicle_physics_test {
namespace {

using namespace engine;

// Stands in for the game controller's checkpoint handling: passing the shown checkpoint shows
// the next one.
class CheckpointAdvance : public Component {
  public:
    Ref<trundlo::CP_Manager> chain;
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject()->CompareTag("CheckPoint") && chain) chain->NextCCheckPoint();
    }
};

class LevelRouteTest : public TruckRig {
  protected:
    trundlo::LevelDetail* PlaceLevel(int index) {
        content::LevelCatalog levels =
            content::LoadLevelCatalog(std::string(content::ContentDir()) + "/levels");
        const PrefabRef& level = levels.modeOne.at(static_cast<std::size_t>(index));
        GameObject* root = level->Instantiate(level->position(), Quaternion::Identity());
        auto* detail = root->GetComponent<trundlo::LevelDetail>();
        // The road and the level's solid boxes stand as static colliders of their shown size.
        for (const char* solid : {"Road", "Trailer", "Ramp"})
            if (Transform* o = detail->levelData->transform().Find(solid))
                o->gameObject()->AddComponent<BoxCollider>()->size =
                    o->gameObject()->GetComponent<MeshShape>()->size;
        detail->levelData->SetActive(true);
        return detail;
    }
    // Heads for `target` at up to `cruise` m/s; true once the truck's front passes it.
    void SteerToward(Vector3 target, float cruise) {
        Vector3 to = target - position();
        float bearing = std::atan2(to.x, to.z) * Mathf::Rad2Deg - heading();
        while (bearing > 180) bearing -= 360;
        while (bearing < -180) bearing += 360;
        car->steerInput = std::clamp(bearing / 15.0f, -1.0f, 1.0f);
        car->throttleInput = car->speed < cruise ? 1.0f : 0.0f;
    }
};

TEST_F(LevelRouteTest, BotDrivesModeOneLevelZeroThroughItsCheckpointsToTheGoal) {
    trundlo::LevelDetail* level = PlaceLevel(0);
    Transform& spawn = level->truckSpwaner->transform();
    SpawnTruck(spawn.position(), spawn.eulerAngles().y);
    truck->AddComponent<CheckpointAdvance>()->chain = level->cp_manager;

    std::vector<Vector3> route;
    for (auto& cp : level->cp_manager->checkPoints) route.push_back(cp->transform().position());
    GameObject* goal = level->levelData->transform().Find("Goal")->gameObject();
    route.push_back(goal->transform().position());

    const double limit = 30;  // game seconds; the route is about 115 m
    double start = Time::time();
    std::size_t next = 0;
    while (next < route.size() && Time::time() - start < limit) {
        SteerToward(route[next] + Vector3{0, 0, 20}, car->maxSpeed);
        Step();
        if (position().z > route[next].z + 4) next++;
        ASSERT_FALSE(model()->tippedOver()) << "at " << position().z;
    }
    EXPECT_EQ(triggers->entered, (std::vector<std::string>{"CheckPoint0", "CheckPoint1", "Goal"}));
    EXPECT_LT(Time::time() - start, limit);
    EXPECT_LT(std::fabs(position().x - route.back().x), 2) << "kept to the road";
}

}  // namespace
}  // namespace vehicle_physics_test
