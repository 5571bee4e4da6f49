// A slice of the traffic soak on every shipped level, in the kinematic driving model: the
// truck boarded, a trailer coupled where the level has one, then four minutes of careless driving
// among the cars. No two cars meet, none drives into the truck, the traffic never stands for
// good with the truck out of its way, and no step of the flow does more than its cars can ask
// of it (what makes a frame that never ends a failed count here rather than a hung test).
#include <cstdio>
#include <sstream>

#include "app/Session.h"
#include "app/autoplay/TrafficSoak.h"
#include "content/gameplay/LevelCatalog.h"
#include "game/gameplay/TrafficFlow.h"
#include "tests/support/EngineTest.h"

namespace {

struct SoakCase {
    int mode, index;
};

void PrintTo(const SoakCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " level " << c.index;
}

class TrafficSoakTest : public testing_support::EngineTest,
                        public ::testing::WithParamInterface<SoakCase> {
  protected:
    void TearDown() override {
        engine::Log::SetLogFile("");
        EngineTest::TearDown();
    }
};

// Four minutes of game time: long enough for cars to back off to where they came onto the road
// and queue at their lane's end, a fraction of a second of CPU.
constexpr double kSeconds = 240;

// Per car a step: its 40 m look ahead for the truck (81 samples) and a 9 m one where it is put
// down (19), its place in the order (a look for each car it passes) and the queue it joins.
std::size_t MostWork(std::size_t cars) {
    return cars * (81 + 19) + cars * cars + cars;
}

TEST_P(TrafficSoakTest, TrafficKeepsMovingAndApart) {
    const SoakCase c = GetParam();
    app::Session session;
    session.Boot(dataDir, 60);
    engine::Device::PinNetwork(engine::NetworkLink::LocalNetwork);
    app::autoplay::Bot bot(session);
    std::ostringstream out;
    const auto report = app::autoplay::SoakTraffic(
        bot, c.mode, c.index, static_cast<std::uint32_t>(c.mode * 100 + c.index), kSeconds, out);
    std::string faults;
    for (const std::string& f : report.faults) faults += "\n  " + f;
    EXPECT_TRUE(report.faults.empty()) << faults << "\n" << out.str();
    EXPECT_GE(report.driven, kSeconds - 1);
    if (report.lanes > 0) {
        EXPECT_GT(report.cars, 0u);  // (where every road is too narrow, no traffic)
    }
    EXPECT_LE(report.worstWork, MostWork(report.cars));
    std::printf(
        "[ traffic soak ] mode %d level %d: %zu lanes, %zu cars, %s, %.0f s driven (%.0f s of them "
        "out of the way), at most %zu "
        "passes a step\n",
        c.mode, c.index, report.lanes, report.cars,
        report.coupled ? "trailer coupled" : "switched on", report.driven, report.outOfTheWay,
        report.worstWork);
}

std::vector<SoakCase> ShippedLevels() {
    std::vector<SoakCase> all;
    for (int i = 0; i < content::ContentLevelCounts().modeOne; ++i) all.push_back({1, i});
    for (int i = 0; i < content::ContentLevelCounts().modeTwo; ++i) all.push_back({2, i});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrafficSoakTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) {
                             return "Mode" + std::to_string(info.param.mode) + "Level" +
                                    std::to_string(info.param.index);
                         });

}  // namespace
