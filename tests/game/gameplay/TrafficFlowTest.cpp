// Traffic over a long run on a road with a sharp bend: every car keeps its lane and its
// distance to the car ahead, slows for the bend, and stops short of the player's truck wherever
// it stands, never overlapping it, while the other lane passes it, backing off when the truck
// waits for it; with the truck gone the traffic flows again. At a crossing, cars of the two
// roads take the junction in turn. A car leaving as it came queues at its lane's end whatever
// the spot rounds to, and a truck behind a car is not in its way.
#include <algorithm>
#include <cmath>

#include "game/gameplay/TrafficFlow.h"
#include "gtest/gtest.h"

namespace {

using namespace engine;
using trundlo::TrafficFlow;
using trundlo::TrafficObstacle;

// The truck's box, 2.6 m by 8 m, standing at `at` facing `heading`.
TrafficObstacle Truck(Vector3 at, Vector3 heading) {
    return {{at, heading.Normalized(), 4, 1.3f}, 0};
}

// 200 m north, a quarter turn of radius 18 m to the east, 200 m east; two lanes 4 m apart.
std::vector<trundlo::TrafficLane> Road() {
    std::vector<Vector3> centre;
    for (float z = 0; z < 200; z += 2) centre.push_back({0, 0, z});
    for (int i = 0; i <= 14; ++i) {
        float a = static_cast<float>(i) / 14 * 1.5707963f;
        centre.push_back({18 - 18 * std::cos(a), 0, 200 + 18 * std::sin(a)});
    }
    for (float x = 20; x < 220; x += 2) centre.push_back({x, 0, 218});
    trundlo::TrafficLane there, back;
    for (std::size_t i = 0; i < centre.size(); ++i) {
        Vector3 a = centre[i == 0 ? 0 : i - 1], b = centre[i + 1 < centre.size() ? i + 1 : i];
        Vector3 f = Vector3{b.x - a.x, 0, b.z - a.z}.Normalized();
        Vector3 right{f.z, 0, -f.x};
        there.points.push_back(centre[i] + right * 2);
        back.points.push_back(centre[i] - right * 2);
    }
    std::reverse(back.points.begin(), back.points.end());
    return {there, back};
}

float OffLane(const trundlo::TrafficLane& lane, Vector3 p) {
    float best = 1e9f;
    for (std::size_t i = 1; i < lane.points.size(); ++i) {
        Vector3 a = lane.points[i - 1], b = lane.points[i], ab = b - a;
        float t =
            std::clamp(Vector3::Dot(p - a, ab) / std::max(1e-6f, Vector3::Dot(ab, ab)), 0.0f, 1.0f);
        best = std::min(best, Vector3::Distance(p, a + ab * t));
    }
    return best;
}

TEST(TrafficFlowTest, KeepsLaneAndDistanceSlowsForBendsAndNeverRunsIntoTheTruck) {
    TrafficFlow flow;
    flow.SetLanes(Road());
    // The truck parked on the crown of the first straight, over the first lane's line but
    // clear of the second's cars, then moved along past the bend, then gone.
    const TrafficObstacle parked = Truck({1, 0, 120}, {0, 0, 1}),
                          later = Truck({60, 0, 219}, {1, 0, 0}), gone = TrafficObstacle::None();
    flow.Populate(35, 30, parked, 20);
    ASSERT_GE(flow.cars().size(), 10u);
    const float dt = 1.0f / 60;
    float straightSpeed = 0, bendSpeed = 1e9f, moved = 0, passedIt = 0;
    for (int frame = 0; frame < 60 * 60 * 4; ++frame) {
        const TrafficObstacle& truck = frame < 60 * 80 ? parked : frame < 60 * 160 ? later : gone;
        std::vector<float> before, clearBefore;
        for (const auto& c : flow.cars()) {
            before.push_back(c.along);
            clearBefore.push_back(c.body().Gap(truck.body));
        }
        flow.Step(dt, truck);
        const auto& cars = flow.cars();
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const auto& c = cars[i];
            ASSERT_LT(OffLane(flow.lanes()[static_cast<std::size_t>(c.lane)], c.position), 0.05f)
                << "frame " << frame;
            // (A car the truck was put down on stays where it is.)
            if (clearBefore[i] > 0) {
                ASSERT_GT(c.body().Gap(truck.body), 0.0f)
                    << "a car into the truck at frame " << frame;
            }
            if (frame < 60 * 80 && c.lane == 1 && std::fabs(c.position.z - 120) < 1)
                passedIt = std::max(passedIt, c.speed);
            for (std::size_t j = 0; j < i; ++j) {
                if (cars[j].lane != c.lane) continue;
                ASSERT_GT(std::fabs(cars[j].along - c.along), TrafficFlow::kCarLength + 1)
                    << "two cars in one place at frame " << frame;
            }
            if (c.along >= before[i]) moved += c.along - before[i];
            if (c.lane == 0 && frame > 60 * 170) {
                if (c.along > 60 && c.along < 100) straightSpeed = std::max(straightSpeed, c.speed);
                if (c.along > 208 && c.along < 214) bendSpeed = std::min(bendSpeed, c.speed);
            }
        }
    }
    EXPECT_GT(straightSpeed, flow.cruise * 0.9f);
    EXPECT_LT(bendSpeed, straightSpeed * 0.75f) << "slower through the bend";
    EXPECT_GT(moved, 15000.0f) << "the traffic flowed";
    EXPECT_GT(passedIt, 5.0f) << "the other lane drove past the parked truck";
}

TEST(TrafficFlowTest, ACarStopsShortOfTheTruckBacksOffWhenItWaitsAndGoesOnOnceItIsGone) {
    TrafficFlow flow;
    flow.SetLanes(Road());
    flow.Populate(60, 1, TrafficObstacle::None(), 0);  // one car, near the start of lane 0
    ASSERT_EQ(flow.cars().size(), 1u);
    const auto& car = flow.cars()[0];
    // Across the lane, inching on (as a truck turning out of a yard does), then standing.
    TrafficObstacle truck = Truck({2, 0, 80}, {1, 0, 0});
    truck.speed = 1;
    for (int i = 0; i < 60 * 30; ++i) flow.Step(1.0f / 60, truck);
    EXPECT_NEAR(car.speed, 0, 1e-3f);
    float gap = car.body().Gap(truck.body);
    EXPECT_GT(gap, 1.0f);
    EXPECT_LT(gap, 10.0f) << "short of it, not far back";
    // A truck that waits for the car would wait for ever: the car gives it room.
    truck.speed = 0;
    float closest = gap;
    for (int i = 0; i < 60 * 30; ++i) {
        flow.Step(1.0f / 60, truck);
        closest = std::min(closest, car.body().Gap(truck.body));
    }
    EXPECT_GT(car.body().Gap(truck.body), gap + TrafficFlow::kYieldRoom * 2) << "backed off";
    EXPECT_GE(closest, gap - 0.01f) << "never toward the truck";
    for (int i = 0; i < 60 * 5; ++i) flow.Step(1.0f / 60, TrafficObstacle::None());
    EXPECT_GT(car.speed, 5.0f);
}

TEST(TrafficFlowTest, ACarBackedToWhereItCameOnLeavesAsItCameAndWaitsAtItsLanesEnd) {
    TrafficFlow flow;
    flow.SetLanes(Road());
    flow.Populate(60, 1, TrafficObstacle::None(), 0);  // one car, 30 m along lane 0
    const auto& car = flow.cars()[0];
    const TrafficObstacle truck = Truck({2, 0, 36}, {1, 0, 0});  // standing across the lane
    float closest = 1e9f;
    for (int i = 0; i < 60 * 40; ++i) {
        flow.Step(1.0f / 60, truck);
        closest = std::min(closest, car.body().Gap(truck.body));
    }
    EXPECT_GT(closest, 0.5f);
    EXPECT_GT(car.along, flow.LaneLength(0) - 10) << "gone from the truck's way";
    EXPECT_NEAR(car.speed, 0, 1e-3f) << "waiting for the start to clear";
    for (int i = 0; i < 60 * 5; ++i) flow.Step(1.0f / 60, TrafficObstacle::None());
    EXPECT_LT(car.along, 60.0f) << "back on the road once the start is clear";
    EXPECT_GT(car.speed, 3.0f);
}

// Two straight roads crossing at right angles, 300 m each, a lane each way 2 m off the line.
std::vector<trundlo::TrafficLane> Crossing() {
    std::vector<trundlo::TrafficLane> lanes;
    for (int road = 0; road < 2; ++road)
        for (float side : {1.0f, -1.0f}) {
            trundlo::TrafficLane lane;
            lane.road = road;
            for (float s = -150; s <= 150; s += 2) {
                float a = s * side;  // the way back runs the other way
                lane.points.push_back(road == 0 ? Vector3{2 * side, 0, a}
                                                : Vector3{a, 0, -2 * side});
            }
            lanes.push_back(lane);
        }
    return lanes;
}

TEST(TrafficFlowTest, CarsFromCrossingRoadsTakeTheJunctionInTurn) {
    struct Case {
        const char* what;
        bool rule;
    };
    for (Case c : {Case{"with the junction box", true}, Case{"without it", false}}) {
        SCOPED_TRACE(c.what);
        TrafficFlow flow;
        flow.SetLanes(Crossing());
        if (c.rule) flow.SetJunctions({{{0, 0, 0}, 10}});
        flow.Populate(22, 40, TrafficObstacle::None(), 0);
        ASSERT_GE(flow.cars().size(), 40u);
        std::vector<float> moved(flow.cars().size(), 0);
        int overlaps = 0;
        for (int frame = 0; frame < 60 * 240; ++frame) {
            std::vector<float> before;
            for (const auto& car : flow.cars()) before.push_back(car.along);
            flow.Step(1.0f / 60, TrafficObstacle::None());
            const auto& cars = flow.cars();
            for (std::size_t i = 0; i < cars.size(); ++i) {
                if (cars[i].along > before[i]) moved[i] += cars[i].along - before[i];
                for (std::size_t j = 0; j < i; ++j) {
                    const auto& lanes = flow.lanes();
                    if (lanes[static_cast<std::size_t>(cars[i].lane)].road ==
                        lanes[static_cast<std::size_t>(cars[j].lane)].road)
                        continue;
                    if (cars[i].body().Overlaps(cars[j].body())) overlaps++;
                }
            }
            if (c.rule) {
                ASSERT_EQ(overlaps, 0) << "two cars in one place at frame " << frame;
            }
        }
        if (!c.rule) {
            EXPECT_GT(overlaps, 0) << "the crossing is busy enough to need the rule";
            continue;
        }
        for (std::size_t i = 0; i < moved.size(); ++i)
            EXPECT_GT(moved[i], 500.0f) << "car " << i << " got its turn, again and again";
    }
}

}  // namespace

namespace {

// The queue walk as it was: until no car is near the spot, each near one moves it behind
// itself. Counted here, so it shows the trap without falling into it.
int PassesOfTheOldQueueWalk(float end, const std::vector<float>& alongs, int most) {
    float spot = end;
    int passes = 0;
    for (bool moved = true; moved && passes < most; ++passes) {
        moved = false;
        for (float along : alongs)
            if (std::fabs(along - spot) < TrafficFlow::kCarLength + 2) {
                spot = along - TrafficFlow::kCarLength - 2;
                moved = true;
            }
    }
    return passes;
}

TEST(TrafficFlowTest, TheSpotAtTheQueuesEndIsBehindTheLastCarWaitingThere) {
    const float room = TrafficFlow::kCarLength + 2, end = 197.7f;
    struct Case {
        const char* what;
        std::vector<float> alongs;  // from the lane's end back
        float spot;
    };
    const Case cases[] = {
        {"none waiting", {}, end},
        {"one far back", {120}, end},
        {"one at the end", {end}, end - room},
        {"two queued", {end, end - room}, end - 2 * room},
        {"a queue with a gap behind it", {end, end - room, end - 5 * room}, end - 2 * room},
        {"one just short of the end", {end - 3}, end - 3 - room},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(TrafficFlow::QueueSpot(end, c.alongs, room), c.spot, 1e-3f);
    }
}

// The spot behind a car at a lane's end rounds to a hair nearer than the room it keeps: a
// walk that looks again until no car is near moved it to the same place for ever. This lane's
// length is one of those; a car backed to the lane's start, lifted off to queue behind one
// waiting at its end, is put down there.
TEST(TrafficFlowTest, ACarLeavingAsItCameQueuesBehindOneWaitingAtTheEndEvenWhereTheSpotRounds) {
    const float length = 120, end = length - TrafficFlow::kCarLength / 2,
                room = TrafficFlow::kCarLength + 2;
    ASSERT_EQ(PassesOfTheOldQueueWalk(end, {end}, 1000), 1000) << "the trap, reproduced";
    trundlo::TrafficLane lane;
    lane.points = {{2, 0, 0}, {2, 0, length}};
    TrafficFlow flow;
    flow.SetLanes({lane});
    flow.Populate(60, 2, TrafficObstacle::None(), 0);  // at 30 m and at 90 m
    ASSERT_EQ(flow.cars().size(), 2u);
    // Standing across the lane 36 m along: the car behind it backs to the start and leaves;
    // the one beyond runs the lane and waits at its end, the start not clear.
    const TrafficObstacle truck = Truck({2, 0, 36}, {1, 0, 0});
    for (int i = 0; i < 60 * 40; ++i) flow.Step(1.0f / 60, truck);
    const auto& cars = flow.cars();
    EXPECT_EQ(cars[1].along, end) << "waiting at the lane's end";
    EXPECT_NEAR(cars[0].along, end - room, 1e-3f) << "queued behind it";
    EXPECT_LE(flow.lastStepWork(), 200u);
}

}  // namespace

namespace {

// The truck standing where a car has it behind: close behind its rear, or over its lane's start
// (its middle short of where cars come on), where the car comes back on once it has run its
// lane. Neither is in the car's way: it neither stands for the truck nor backs into it, nor is
// it put down on it.
TEST(TrafficFlowTest, ATruckBehindACarIsNotInItsWay) {
    struct Case {
        const char* what;
        float truckAt;        // metres north of the lane's start, the truck facing north too
        bool neverNearer;     // than at the start, else never touching it
        float seconds, past;  // metres along the car is past by then
    };
    const float rear = 30 - TrafficFlow::kCarLength / 2;
    for (Case c : {Case{"close behind it: it drives off", rear - 4.3f, true, 10, 60},
                   Case{"over the lane's start: it waits at the lane's end", -1, false, 60, 405}}) {
        SCOPED_TRACE(c.what);
        TrafficFlow flow;
        flow.SetLanes(Road());
        flow.Populate(60, 1, TrafficObstacle::None(), 0);  // one car, 30 m along lane 0
        const auto& car = flow.cars()[0];
        const TrafficObstacle truck = Truck({2, 0, c.truckAt}, {0, 0, 1});
        const float start = car.body().Gap(truck.body);
        float closest = start;
        for (int i = 0; i < static_cast<int>(60 * c.seconds); ++i) {
            flow.Step(1.0f / 60, truck);
            closest = std::min(closest, car.body().Gap(truck.body));
        }
        EXPECT_GE(closest, c.neverNearer ? start - 1e-3f : 0.0f);
        EXPECT_GT(car.along, c.past);
    }
}

}  // namespace

// A car that has stopped for a truck standing at its side, just into its way, backs off along a
// lane that bends toward the truck behind it: it gives the truck room, but never slides its
// solid box into the truck (the look behind it passes what it touches beside it).
TEST(TrafficFlowTest, ACarBackingOffNeverSlidesDeeperIntoATruckAtItsSide) {
    // Straight and slanting 0.2 rad past 90 m; behind that it slants ever more toward the side
    // the truck will stand.
    trundlo::TrafficLane lane;
    Vector3 at{0, 0, 0};
    for (float d = 0; d <= 200; d += 2) {
        lane.points.push_back(at);
        float slant = 0.2f + 0.006f * std::max(0.0f, 90 - d);
        at = at + Vector3{-std::sin(slant), 0, std::cos(slant)} * 2;
    }
    TrafficFlow flow;
    flow.SetLanes({lane});
    flow.Populate(300, 1, TrafficObstacle::None(), 0);
    ASSERT_EQ(flow.cars().size(), 1u);
    const auto& car = flow.cars()[0];
    for (int i = 0; i < 60 * 60 && car.along < 96; ++i)
        flow.Step(1.0f / 60, TrafficObstacle::None());
    ASSERT_GE(car.along, 96);
    const Vector3 way = car.forward;
    // Facing straight up the map a little ahead of the car's middle, on its right, against its
    // solid box (where a careless truck left it).
    const Vector3 right{way.z, 0, -way.x};
    TrafficObstacle truck = Truck(car.position, {0, 0, 1});
    for (float across = 4; across > 2; across -= 0.01f) {
        truck = Truck(car.position + way * 1.2f + right * across, {0, 0, 1});
        if (car.body().Gap(truck.body) < -0.12f) break;
    }
    ASSERT_LT(car.body().Gap(truck.body), -0.05f);
    ASSERT_GT(car.body().Gap(truck.body), -TrafficFlow::kSolidInset);
    int backed = 0;
    float deepest = 0;
    for (int i = 0; i < 60 * 30; ++i) {
        float along = car.along;
        flow.Step(1.0f / 60, truck);
        if (car.along < along) ++backed;
        deepest = std::min(deepest, car.body().Gap(truck.body));
    }
    EXPECT_GT(backed, 0) << "it gives the standing truck room";
    EXPECT_GE(deepest, -TrafficFlow::kSolidInset - 1e-4f) << "never into the truck";
}
