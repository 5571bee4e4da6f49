// The route bot plays every shipped level through the real gameplay scene, in both driving
// models: it walks to the truck, starts the engine, drives the roads through the checkpoints,
// backs onto the trailer where there is one (the game places the truck and gives reverse gear),
// sits out the cutscenes and parks in the goal's bay. Each level and model is its own test.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "app/Session.h"
#include "app/autoplay/Bot.h"
#include "app/autoplay/Stages.h"
#include "content/gameplay/LevelCatalog.h"
#include "game/core/DataManager.h"
#include "game/core/LevelChoice.h"
#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/DriveDashboard.h"
#include "game/gameplay/GameManagar.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/SolidRay.h"
#include "platform/vehicle/RealPhysics.h"
#include "tests/support/EngineTest.h"

namespace {

// Whether the point is buried in still scenery: inside a solid box with no body (a stack, a
// tree, a building, the ground) or under the hills' surface.
std::string BuriedIn(engine::Vector3 p) {
    for (const engine::Collider* c : engine::Physics::colliders()) {
        if (!c->isLive() || c->isTrigger || c->attachedMovingBody()) continue;
        if (auto* box = dynamic_cast<const engine::BoxCollider*>(c)) {
            engine::Vector3 local = c->node()->transform().WorldToLocal(p) - box->center;
            if (std::fabs(local.x) < box->size.x / 2 && std::fabs(local.y) < box->size.y / 2 &&
                std::fabs(local.z) < box->size.z / 2)
                return c->node()->name;
        }
    }
    auto above = engine::FirstSolidHit(p, p + engine::Vector3{0, 300, 0});
    if (above && above->collider->node()->name == "Hills") return "Hills";
    return "";
}

struct RunCase {
    int mode, index;
    bool real;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " level " << c.index << (c.real ? " real" : " kinematic");
}

class LevelRunTest : public testing_support::EngineTest,
                     public ::testing::WithParamInterface<RunCase> {
  protected:
    void TearDown() override {
        vehicle::StopRealPhysics();
        engine::Log::SetLogFile("");
        EngineTest::TearDown();
    }
};

TEST_P(LevelRunTest, BotReachesTheWinPanel) {
    RunCase c = GetParam();
    if (c.real) vehicle::UseRealPhysics();
    app::Session session;
    session.Boot(dataDir, 60);
    engine::Device::PinNetwork(engine::NetworkLink::LocalNetwork);
    auto& data = _Scripts::DataManager::Instance();
    _Scripts::ChooseLevel(data, c.mode, c.index);
    engine::World::Get().LoadSceneNow(2);

    // The bot keeps to the roads: the dashboard's off-road hint must never show.
    int offRoadFrames = 0, dashboardFrames = 0;
    // Nor is the chase camera ever inside scenery, or behind it, whatever the roads pass by.
    int buriedFrames = 0;
    std::string buriedIn;
    int hook = engine::World::Get().AddFrameHook([&] {
        if (auto* board = engine::World::Get().FindFirst<trundlo::DriveDashboard>()) {
            dashboardFrames++;
            offRoadFrames += board->offRoad();
        }
        auto* gm = trundlo::GameManagar::Instance.get();
        if (gm && gm->drive_Camera && gm->drive_Camera->isLive()) {
            engine::Vector3 lens = gm->drive_Camera->transform().position();
            std::string in = BuriedIn(lens);
            // Nor does scenery stand between it and the top of the truck's cab.
            if (in.empty() && gm->playertruck) {
                engine::Vector3 cab =
                    gm->playertruck->transform().position() + engine::Vector3{0, 4, 0};
                if (auto hit = engine::FirstSolidHit(lens, cab)) {
                    in = "front of " + hit->collider->node()->name;
                }
            }
            if (!in.empty()) {
                buriedFrames++;
                buriedIn = in;
            }
        }
    });
    app::autoplay::Bot bot(session);
    bot.now = engine::Time::RealTime();
    std::ostringstream out;
    double start = engine::Time::GameTime();
    bool won = app::autoplay::PlayStages(bot, app::autoplay::LevelRunStages(), out);
    engine::World::Get().RemoveFrameHook(hook);
    ASSERT_TRUE(won) << out.str();
    EXPECT_GT(dashboardFrames, 0);
    EXPECT_EQ(offRoadFrames, 0) << "of " << dashboardFrames << " frames with the dashboard";
    EXPECT_EQ(buriedFrames, 0) << "the camera was in " << buriedIn;
    auto* gm = trundlo::GameManagar::Instance.get();
    ASSERT_TRUE(gm && gm->Level);
    EXPECT_EQ(gm->currentLevelIndex, c.index) << "the level itself, not the fallback";
    if (gm->Level->cp_manager) {
        EXPECT_EQ(gm->Level->cp_manager->index,
                  static_cast<int>(gm->Level->cp_manager->checkPoints.size()))
            << "every checkpoint passed";
    }
    std::printf("[ level run ] mode %d level %d %s: %.1f s of game time to the win panel\n", c.mode,
                c.index, c.real ? "real" : "kinematic", engine::Time::GameTime() - start);
}

std::vector<RunCase> ShippedLevels() {
    std::vector<RunCase> all;
    for (bool real : {false, true}) {
        const content::LevelCounts counts = content::ContentLevelCounts();
        for (int i = 0; i < counts.modeOne; ++i) all.push_back({1, i, real});
        for (int i = 0; i < counts.modeTwo; ++i) all.push_back({2, i, real});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelRunTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) {
                             return "Mode" + std::to_string(info.param.mode) + "Level" +
                                    std::to_string(info.param.index) +
                                    (info.param.real ? "Real" : "Kinematic");
                         });

}  // namespace
