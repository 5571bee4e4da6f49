// The cars ordered by lane and distance find the same car ahead, gap and room behind as a look
// at every other car would: on lanes of many cars, of one, with cars at just the same
// distance, and after cars have moved on and started their lane again.
#include <gtest/gtest.h>

#include "game/gameplay/TrafficFlow.h"
#include "game/gameplay/TrafficOrder.h"
#include "tests/support/TrafficLookAtAll.h"

namespace {

using trundlo::TrafficCar;
using trundlo::TrafficFlow;
using trundlo::TrafficNeighbours;

using testing_support::LookAtAll;

std::vector<TrafficCar> Cars(std::initializer_list<std::pair<int, float>> at) {
    std::vector<TrafficCar> cars;
    for (auto [lane, along] : at) {
        TrafficCar c;
        c.lane = lane;
        c.along = along;
        cars.push_back(c);
    }
    return cars;
}

void ExpectSameAsLookingAtAll(const trundlo::TrafficOrder& order,
                              const std::vector<TrafficCar>& cars) {
    for (std::size_t i = 0; i < cars.size(); ++i) {
        SCOPED_TRACE("car " + std::to_string(i));
        TrafficNeighbours want = LookAtAll(cars, i), got = order.Around(i);
        EXPECT_EQ(got.ahead, want.ahead);
        EXPECT_EQ(got.gap, want.gap);
        EXPECT_EQ(got.behind, want.behind);
    }
}

TEST(TrafficOrderTest, FindsTheNeighboursEveryOtherCarWould) {
    struct Case {
        const char* what;
        std::vector<TrafficCar> cars;
    };
    const Case cases[] = {
        {"none", {}},
        {"one alone", Cars({{0, 10}})},
        {"a lane in any order", Cars({{0, 50}, {0, 10}, {0, 90}, {0, 30}})},
        {"lanes mixed", Cars({{2, 5}, {0, 40}, {1, 40}, {0, 8}, {2, 60}, {1, 3}})},
        {"at just the same distance", Cars({{0, 20}, {0, 20}, {0, 20}, {0, 40}, {0, 5}})},
        {"equals last in the lane", Cars({{1, 70}, {0, 30}, {1, 70}, {1, 10}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trundlo::TrafficOrder order;
        order.Update(c.cars);
        ExpectSameAsLookingAtAll(order, c.cars);
    }
}

TEST(TrafficOrderTest, StaysInOrderAsCarsMoveOnAndStartTheirLaneAgain) {
    std::vector<TrafficCar> cars;
    for (int i = 0; i < 40; ++i) {
        TrafficCar c;
        c.lane = i % 3;
        c.along = static_cast<float>((i * 37) % 200);
        cars.push_back(c);
    }
    trundlo::TrafficOrder order;
    order.Update(cars);
    for (int step = 0; step < 300; ++step) {
        for (std::size_t i = 0; i < cars.size(); ++i) {
            cars[i].along += 0.1f * static_cast<float>(i % 7);
            if (cars[i].along > 200) cars[i].along -= 200;  // round to the lane's start
        }
        order.Update(cars);
        if (step % 50 == 0) {
            SCOPED_TRACE("step " + std::to_string(step));
            ExpectSameAsLookingAtAll(order, cars);
        }
    }
    // Nearly in order from one step to the next: a few looks a car, not one for each other car.
    EXPECT_LT(order.looks(), cars.size() * 4);
}

}  // namespace
