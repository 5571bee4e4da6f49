// Holding game time: it stands still while any hold is taken, the scale the game chooses
// meanwhile is the one it runs at afterwards, and a hold from before a reset lets go of nothing.
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class GameTimeHoldTest : public testing_support::EngineTest {};

TEST_F(GameTimeHoldTest, GameTimeWaitsForTheLastHoldAndRunsAtTheChosenScale) {
    GameTimeHold countdown, advert;
    countdown.Take();
    advert.Take();
    Time::SetGameSpeed(0.5f);  // chosen under the holds
    const double start = Time::GameTime();
    Step(30);
    EXPECT_EQ(Time::GameTime(), start);
    EXPECT_EQ(Time::gameSpeed(), 0);
    countdown.Release();
    countdown.Release();  // once only: the advert still holds
    Step(30);
    EXPECT_EQ(Time::GameTime(), start);
    {
        GameTimeHold moved = std::move(advert);
        EXPECT_FALSE(advert.taken());
    }  // let go as it goes
    EXPECT_EQ(Time::gameSpeed(), 0.5f);
    Step(60);
    EXPECT_NEAR(Time::GameTime(), start + 0.5, 1e-4);
}

TEST_F(GameTimeHoldTest, AHoldFromBeforeAResetLetsGoOfNoNewOne) {
    GameTimeHold old;
    old.Take();
    Time::Reset();
    EXPECT_FALSE(Time::held());
    GameTimeHold fresh;
    fresh.Take();
    old.Release();
    EXPECT_TRUE(Time::held());
}

}  // namespace
