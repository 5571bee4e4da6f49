// A level played at night: the file's "timeOfDay", the night sky over every weather, the lamps
// a night level stands, and the day sky back once it is left.
#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/NightLamps.h"
#include "content/gameplay/NightLevel.h"
#include "content/scenes/Scenes.h"
#include "game/core/DataManager.h"
#include "game/core/LevelChoice.h"
#include "game/gameplay/GameManagar.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class NightLevelTest : public testing_support::EngineTest {
  protected:
    // The gameplay scene of a shipped level, past its intro.
    trundlo::GameManagar& Play(int mode, int level) {
        content::RegisterScenes();
        _Scripts::ChooseLevel(_Scripts::DataManager::Instance(), mode, level);
        World::Get().LoadSceneNow(2);
        StepSeconds(5);
        return *trundlo::GameManagar::Instance;
    }
    static std::vector<LampLight*> Lamps() {
        std::vector<LampLight*> lamps;
        World::Get().FindAllInto(lamps);
        return lamps;
    }
    static int LampsNear(Vector3 at, float within) {
        int n = 0;
        for (LampLight* l : Lamps()) n += (l->transform().position() - at).Magnitude() < within;
        return n;
    }
    static bool Dark() {
        Color s = Atmosphere::skyColor;
        return s.r + s.g + s.b < 0.3f && s.b > s.r;
    }
};

TEST_F(NightLevelTest, TimeOfDayIsReadAndABadValuePlaysByDayWithOneWarning) {
    const std::string level = R"({
        "levelno": 1, "coin": 10, "musicIndex": 0, "cintainerindex": 0,
        "characterSpwaner": {"position": [0, 0, 0]},
        "truckSpwaner": {"position": [5, 0, 0]},
        "triggers": [{"name": "Goal", "tag": "CompleteLevel", "position": [0, 0, 50]}]TIME
    })";
    struct Case {
        std::string field;
        content::TimeOfDay time;
        std::string warning;  // empty: none
    };
    const std::vector<Case> cases{
        {"", content::TimeOfDay::Day, ""},
        {R"(, "timeOfDay": "night")", content::TimeOfDay::Night, ""},
        {R"(, "timeOfDay": "day")", content::TimeOfDay::Day, ""},
        {R"(, "timeOfDay": "Night")", content::TimeOfDay::Day,
         R"(t.json: timeOfDay: "Night" is not "day" or "night"; the level plays by day)"},
        {R"(, "timeOfDay": true)", content::TimeOfDay::Day,
         R"(t.json: timeOfDay: true is not "day" or "night"; the level plays by day)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::string text = level;
        text.replace(text.find("TIME"), 4, c.field);
        auto read = content::ReadLevelText("t.json", text, content::GameplayLevelLimits());
        ASSERT_TRUE(read.level) << (read.problems.empty() ? "" : read.problems[0]);
        EXPECT_EQ(read.level->timeOfDay, c.time);
        EXPECT_TRUE(read.unknownFields.empty());
        if (c.warning.empty())
            EXPECT_TRUE(read.notes.empty());
        else
            EXPECT_EQ(read.notes, std::vector<std::string>{c.warning});
    }
}

TEST_F(NightLevelTest, TheNightLevelIsDarkAndLitByLampsUnderEveryWeather) {
    trundlo::GameManagar& gm = Play(2, 5);
    ASSERT_TRUE(gm.Level);
    EXPECT_TRUE(gm.Level->node()->Get<content::NightLevel>());
    EXPECT_TRUE(Atmosphere::lampsLit);
    EXPECT_TRUE(Dark());
    // The moon stands in for the sun, dim and cool.
    Light* moon = World::Get().FindFirst<Light>();
    ASSERT_TRUE(moon);
    EXPECT_LT(moon->intensity, 0.5f);
    EXPECT_GT(moon->color.b, moon->color.r);
    // Both headlamps and the tail lamps ride on the truck.
    ASSERT_TRUE(gm.playertruck);
    int onTruck = 0;
    for (LampLight* l : Lamps()) onTruck += l->node()->parent() == gm.playertruck.get();
    EXPECT_EQ(onTruck, 3);
    // The junction has lamps at its corners.
    EXPECT_GE(LampsNear({-75, 0, 100}, 16), 2);

    for (auto weather : {trundlo::WeatherType::Rain, trundlo::WeatherType::Autumn}) {
        gm.ApplyWeather(weather);
        EXPECT_TRUE(Atmosphere::lampsLit);
        EXPECT_TRUE(Dark()) << static_cast<int>(weather);
    }
    // Back in the menu the weather's day sky shows again.
    World::Get().LoadSceneNow(1);
    Step(2);
    EXPECT_FALSE(Atmosphere::lampsLit);
    EXPECT_FALSE(Dark());
}

TEST_F(NightLevelTest, ADayLevelHasNoNightAndItsLampsStayUnlit) {
    trundlo::GameManagar& gm = Play(1, 0);
    ASSERT_TRUE(gm.Level);
    EXPECT_FALSE(gm.Level->node()->Get<content::NightLevel>());
    EXPECT_FALSE(Atmosphere::lampsLit);
    EXPECT_FALSE(Dark());
    gm.ApplyWeather(trundlo::WeatherType::Rain);
    EXPECT_FALSE(Atmosphere::lampsLit);
}

}  // namespace

namespace {

// Two 8-m roads crossing at a junction, the truck's start and a parking bay beside them.
content::LevelSpec Crossing(content::TimeOfDay time, bool lampPosts) {
    content::LevelSpec level;
    level.timeOfDay = time;
    level.roads.push_back({"NorthSouth", {{0, 0, -100}, {0, 0, 0}, {0, 0, 100}}, {8, 8, 8}});
    level.roads.push_back({"EastWest", {{-100, 0, 0}, {0, 0, 0}, {100, 0, 0}}, {8, 8, 8}});
    level.junctions.push_back({{0, 0, 0}, 8});
    level.truckSpwaner = {{0, 0, -90}, 0};
    level.parking = content::ParkingBaySpec{{2, 0, 80}, 0, 5, 13};
    if (lampPosts) level.scenery.push_back({"lamp_post", {6, 0, 50}, 0, {}, true, 0});
    return level;
}

TEST(NightLamps, ANightLevelLightsItsJunctionAndWithoutPostsItsRoadsStartAndParking) {
    struct Case {
        content::TimeOfDay time;
        bool lampPosts;
        std::size_t atJunction, elsewhere;
    };
    // Rows every 40 m on the right of each 200-m road, 20 m in (five each, less the one at the
    // crossing, which would stand on the other road); one at the start, one at the parking.
    const std::vector<Case> cases{
        {content::TimeOfDay::Day, false, 0, 0},
        {content::TimeOfDay::Night, true, 2, 0},
        {content::TimeOfDay::Night, false, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.time) << " " << c.lampPosts);
        content::LevelSpec level = Crossing(c.time, c.lampPosts);
        content::RoadNetwork roads(level.roads, level.junctions);
        std::size_t near = 0, far = 0;
        for (const content::SceneryItem& lamp : content::NightLamps(level, roads)) {
            EXPECT_EQ(lamp.kind, "lamp_post");
            // On the ground, clear of every carriageway.
            EXPECT_GE(roads.DistanceOffRoad(lamp.position), 1.4f);
            bool atJunction = lamp.position.Magnitude() < 16;
            (atJunction ? near : far) += 1;
            if (atJunction) {
                // Its head turned over the junction.
                Vector3 head = Quaternion::FromAngles(0, lamp.yaw, 0) * Vector3::Forward();
                EXPECT_LT(Vector3::Dot(head, lamp.position), 0);
            }
        }
        EXPECT_EQ(near, c.atJunction);
        EXPECT_EQ(far, c.elsewhere);
    }
}

}  // namespace
