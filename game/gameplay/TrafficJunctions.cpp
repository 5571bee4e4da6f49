/*
 * Decides which cars may enter the junction boxes their lanes run through. Build turns lane points
 * and boxes into crossings sorted along each lane, and Reset then gives each car an empty state.
 * Room claims the box ahead or tells how far the car may go, Free settles precedence, and Release
 * gives up what lies behind the rear. A box has no owner of its own: it is taken while some car in
 * cars_ holds it, so cars of one road can hold it together.
 */
#include "game/gameplay/TrafficJunctions.h"

#include <algorithm>
#include <cmath>

namespace trundlo {

using engine::Vector3;

namespace {

constexpr float kStopLine = 1.0f;  // metres short of the box's edge a waiting car stops
constexpr float kSeeAhead = 8.0f;  // metres beyond its braking distance a car asks for a box

}  // namespace

void TrafficJunctions::Build(const std::vector<JunctionBox>& boxes,
                             const std::vector<std::vector<Vector3>>& points,
                             const std::vector<std::vector<float>>& at,
                             const std::vector<int>& roads) {
    boxes_ = boxes;
    roads_ = roads;
    crossings_.assign(points.size(), {});
    for (std::size_t lane = 0; lane < points.size(); ++lane) {
        const auto& p = points[lane];
        for (int b = 0; b < static_cast<int>(boxes_.size()); ++b) {
            const JunctionBox& box = boxes_[static_cast<std::size_t>(b)];
            bool in = false;
            for (std::size_t i = 0; i < p.size(); ++i) {
                // Measured on the ground plane; a height difference between lane and box does not
                // count.
                bool now = std::hypot(p[i].x - box.centre.x, p[i].z - box.centre.z) < box.radius;
                // From the point before the first inside to the point after the last: the
                // lane's points are a couple of metres apart, so the box is never undercut.
                if (now && !in)
                    crossings_[lane].push_back({b, at[lane][i > 0 ? i - 1 : 0], at[lane][i]});
                // Moves on with each inside point, up to the lane's last one. With points at 0, 2,
                // 4, 6 and 8 m and those at 4 and 6 inside, the crossing runs from 2 to 8.
                if (now) crossings_[lane].back().leave = at[lane][std::min(i + 1, p.size() - 1)];
                in = now;
            }
        }
        // Crossings were found box by box, not in driving order. Room stops looking at the first
        // box too far off, so it needs them sorted.
        std::sort(
            crossings_[lane].begin(), crossings_[lane].end(),
            [](const JunctionCrossing& a, const JunctionCrossing& b) { return a.enter < b.enter; });
    }
}

void TrafficJunctions::Reset(std::size_t cars) {
    cars_.assign(cars, {});
    tick_ = 0;
}

bool TrafficJunctions::Holds(int car, int box) const {
    const auto& holds = cars_[static_cast<std::size_t>(car)].holds;
    return std::find(holds.begin(), holds.end(), box) != holds.end();
}

// The car's lane must be set first, as it picks the road; Room and PutDown both do so.
bool TrafficJunctions::Free(int box, int car) const {
    const CarState& me = cars_[static_cast<std::size_t>(car)];
    const int road = roads_[static_cast<std::size_t>(me.lane)];
    for (int k = 0; k < static_cast<int>(cars_.size()); ++k) {
        const CarState& other = cars_[static_cast<std::size_t>(k)];
        if (k == car || other.lane < 0 || roads_[static_cast<std::size_t>(other.lane)] == road)
            continue;
        if (Holds(k, box)) return false;
        // Came up to the edge first: goes first.
        if (other.waitingFor == box && me.waitingFor == box &&
            (other.since < me.since || (other.since == me.since && k < car)))
            return false;
    }
    return true;
}

void TrafficJunctions::Claim(int car, int box) {
    CarState& me = cars_[static_cast<std::size_t>(car)];
    if (!Holds(car, box)) me.holds.push_back(box);
    if (me.waitingFor == box) me.waitingFor = -1;
}

float TrafficJunctions::Room(int car, int lane, float along, float half, float speed, float brake) {
    CarState& me = cars_[static_cast<std::size_t>(car)];
    me.lane = lane;
    const float front = along + half, rear = along - half;
    for (const JunctionCrossing& c : crossings(lane)) {
        // Release drops a box by this same test, so one just given up is not claimed again.
        if (c.leave < rear || Holds(car, c.box)) continue;
        // A car up to half the stop distance past its line still waits, with its room cut to 0.
        if (front > c.enter - kStopLine * 0.5f) {
            Claim(car, c.box);  // already at it: only going on clears it
            continue;
        }
        float toLine = c.enter - kStopLine - front;
        // At 10 m/s with a brake of 5, a car asks from 10 + 8 = 18 m before its line. brake must
        // be above zero.
        if (toLine > speed * speed / (2 * brake) + kSeeAhead) break;
        // The tick is taken on the first ask only; renewing it each step would lose the car its
        // place in the queue.
        if (me.waitingFor != c.box) {
            me.waitingFor = c.box;
            me.since = tick_;
        }
        if (!Free(c.box, car)) return std::max(0.0f, toLine);
        Claim(car, c.box);
    }
    return kNoLimit;
}

float TrafficJunctions::BackRoom(int car, int lane, float along, float half) const {
    float room = kNoLimit;
    for (const JunctionCrossing& c : crossings(lane))
        if (!Holds(car, c.box) && c.leave < along - half)
            room = std::min(room, along - half - c.leave - kStopLine * 0.5f);
    return std::max(0.0f, room);
}

void TrafficJunctions::Release(int car, int lane, float along, float half) {
    CarState& me = cars_[static_cast<std::size_t>(car)];
    // A held box that this lane does not cross is dropped too.
    std::erase_if(me.holds, [&](int box) {
        for (const JunctionCrossing& c : crossings(lane))
            if (c.box == box && c.leave >= along - half) return false;
        return true;
    });
}

bool TrafficJunctions::PutDown(int car, int lane, float along, float half) {
    CarState& me = cars_[static_cast<std::size_t>(car)];
    me.lane = lane;
    std::vector<int> under;
    for (const JunctionCrossing& c : crossings(lane))
        if (c.enter < along + half + kStopLine && c.leave > along - half) under.push_back(c.box);
    for (int box : under) {
        // Queues the car as of this tick, so Free also refuses a box that a car from another road
        // has waited for longer.
        me.waitingFor = box;
        me.since = tick_;
        if (!Free(box, car)) {
            me.waitingFor = -1;
            return false;
        }
    }
    // Holds are replaced only once all the boxes have proved free.
    me.holds.clear();
    for (int box : under) Claim(car, box);
    me.waitingFor = -1;
    return true;
}

bool TrafficJunctions::Inside(int lane, float along, float half, float margin) const {
    for (const JunctionCrossing& c : crossings(lane))
        if (c.enter - margin < along + half && c.leave + margin > along - half) return true;
    return false;
}

}  // namespace trundlo
