// Traffic over a long run on a road with a sharp bend: every car keeps its lane and its
// distance to the car ahead, slows for the bend, and stops short of the player's truck wherever
// it stands, never overlapping it; with the truck gone the traffic flows again.
#include <algorithm>
#include <cmath>

#include "game/gameplay/TrafficFlow.h"
#include "gtest/gtest.h"

namespace {

using namespace engine;
using trundlo::TrafficFlow;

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
    // The truck parked across the first lane's straight, then moved along to the bend's exit,
    // then gone.
    const trundlo::TrafficObstacle parked{{1, 0, 120}, 7.5f}, later{{60, 0, 218}, 7.5f},
        gone{{1e6f, 0, 1e6f}, 0};
    flow.Populate(35, 30, parked, 20);
    ASSERT_GE(flow.cars().size(), 10u);
    const float dt = 1.0f / 60;
    float straightSpeed = 0, bendSpeed = 1e9f, moved = 0;
    for (int frame = 0; frame < 60 * 60 * 4; ++frame) {
        const trundlo::TrafficObstacle& truck = frame < 60 * 80    ? parked
                                                : frame < 60 * 160 ? later
                                                                   : gone;
        std::vector<float> before;
        for (const auto& c : flow.cars()) before.push_back(c.along);
        flow.Step(dt, truck);
        const auto& cars = flow.cars();
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const auto& c = cars[i];
            ASSERT_LT(OffLane(flow.lanes()[static_cast<std::size_t>(c.lane)], c.position), 0.05f)
                << "frame " << frame;
            Vector3 front = c.position + c.forward * (TrafficFlow::kCarLength / 2);
            for (Vector3 p : {c.position, front})
                ASSERT_GT(std::hypot(p.x - truck.position.x, p.z - truck.position.z), truck.radius)
                    << "a car in the truck at frame " << frame;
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
}

TEST(TrafficFlowTest, ACarStopsShortOfTheTruckAndGoesOnOnceItIsGone) {
    TrafficFlow flow;
    flow.SetLanes(Road());
    flow.Populate(60, 1, {{1e6f, 0, 1e6f}, 0}, 0);  // one car, near the start of lane 0
    ASSERT_EQ(flow.cars().size(), 1u);
    const trundlo::TrafficObstacle truck{{2, 0, 80}, 6};
    for (int i = 0; i < 60 * 30; ++i) flow.Step(1.0f / 60, truck);
    const auto& car = flow.cars()[0];
    EXPECT_NEAR(car.speed, 0, 1e-3f);
    float gap = 80 - truck.radius - (car.along + TrafficFlow::kCarLength / 2);
    EXPECT_GT(gap, 1.0f);
    EXPECT_LT(gap, 10.0f) << "short of it, not far back";
    for (int i = 0; i < 60 * 5; ++i) flow.Step(1.0f / 60, {{1e6f, 0, 1e6f}, 0});
    EXPECT_GT(flow.cars()[0].speed, 5.0f);
}

}  // namespace
