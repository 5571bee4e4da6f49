#include "game/gameplay/TrafficFlow.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace trundlo {

using namespace engine;

namespace {

constexpr float kHalf = TrafficFlow::kCarLength / 2;
constexpr float kLookAhead = 40;      // metres of lane a car watches for the truck
constexpr float kLongestLook = 1000;  // metres: longer than any lane
constexpr float kBackLook = 10;       // metres of lane a backing car watches behind it

float GroundDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

GroundBox TrafficCar::body() const {
    return {position, forward, TrafficFlow::kCarLength / 2, TrafficFlow::kCarWidth / 2};
}

void TrafficFlow::SetLanes(std::vector<TrafficLane> lanes) {
    lanes_ = std::move(lanes);
    lines_.clear();
    for (const TrafficLane& lane : lanes_) lines_.emplace_back(lane.points);
    cars_.clear();
    order_ = {};
    SetJunctions({});
}

void TrafficFlow::SetJunctions(const std::vector<JunctionBox>& boxes) {
    std::vector<std::vector<Vector3>> points;
    std::vector<std::vector<float>> at;
    std::vector<int> roads;
    for (std::size_t i = 0; i < lanes_.size(); ++i) {
        points.push_back(lanes_[i].points);
        at.push_back(lines_[i].distances());
        roads.push_back(lanes_[i].road);
    }
    junctions_.Build(boxes, points, at, roads);
    junctions_.Reset(cars_.size());
}

float TrafficFlow::LaneLength(int lane) const {
    return lines_[static_cast<std::size_t>(lane)].length();
}

float TrafficFlow::ClearAhead(int lane, float along, float range, const TrafficObstacle& o) const {
    return ClearAlong(lane, along, range, o, 1);
}

float TrafficFlow::ClearBehind(int lane, float along, float range, const TrafficObstacle& o) const {
    return ClearAlong(lane, along, range, o, -1);
}

float TrafficFlow::BodyGap(int lane, float along, const TrafficObstacle& o) const {
    return GroundBox{PointAt(lane, along), ForwardAt(lane, along), kHalf, kCarWidth / 2}.Gap(
        o.body);
}

bool TrafficFlow::Touching(int lane, float along, const TrafficObstacle& o) const {
    return GroundDistance(PointAt(lane, along), o.body.centre) <
               kCarLength + o.body.halfLength + o.body.halfWidth &&
           BodyGap(lane, along, o) < 0;
}

float TrafficFlow::ClearAlong(int lane, float along, float range, const TrafficObstacle& o,
                              float way) const {
    // Far off, nothing to look at closely.
    if (GroundDistance(PointAt(lane, along), o.body.centre) >
        range + kCarLength + o.body.halfLength + o.body.halfWidth)
        return range;
    // Every half metre up to the range, by count (the range held to kLongestLook).
    // In the way is what lies on the side the car goes, and, going on, what the car would come
    // nearer to (on a bend, one it passes). One on the other side, which it touches now, it
    // only leaves behind.
    const int samples = static_cast<int>(std::clamp(range, 0.0f, kLongestLook) / 0.5f);
    float before = 0;
    for (int k = 0; k <= samples; ++k) {
        ++work_;
        const float d = static_cast<float>(k) * 0.5f;
        const float at = along + way * d;
        GroundBox box{PointAt(lane, at), ForwardAt(lane, at), kHalf, kCarWidth / 2};
        const float gap = box.Gap(o.body);
        const bool onItsWay = way * Vector3::Dot(o.body.centre - box.centre, box.forward) > 0;
        if (gap < kSideRoom && (onItsWay || (way > 0 && k > 0 && gap < before))) return d;
        before = gap;
    }
    return range;
}

bool TrafficFlow::ClearOf(int lane, float along, const TrafficObstacle& o) const {
    GroundBox box{PointAt(lane, along), ForwardAt(lane, along), kHalf, kCarWidth / 2};
    return box.Gap(o.body) >= kSideRoom;
}

void TrafficFlow::Place(TrafficCar& car) const {
    car.position = PointAt(car.lane, car.along);
    car.forward = ForwardAt(car.lane, car.along);
}

void TrafficFlow::Populate(float spacing, int most, const TrafficObstacle& keepClear, float clear) {
    cars_.clear();
    if (spacing > 0) {
        for (int lane = 0; lane < static_cast<int>(lanes_.size()); ++lane) {
            // As many tries as spacings fit the lane, whatever the sum of them rounds to.
            const float fits = std::min(LaneLength(lane) / spacing, 1e6f);
            float s = spacing * 0.5f;
            for (int k = 0; k <= static_cast<int>(fits) && s < LaneLength(lane) - kCarLength;
                 ++k, s += spacing) {
                if (static_cast<int>(cars_.size()) >= most) break;
                TrafficCar car;
                car.lane = lane;
                car.along = s;
                Place(car);
                if (car.body().Gap(keepClear.body) < clear) continue;
                if (junctions_.Inside(lane, s, kHalf, 3)) continue;
                car.speed = cruise * 0.8f;
                cars_.push_back(car);
            }
        }
    }
    order_ = {};
    order_.Update(cars_);
    junctions_.Reset(cars_.size());
}

float TrafficFlow::TargetSpeed(const TrafficCar& car, const TrafficCar* leader, float gap,
                               float room) const {
    float target = cruise;
    // Slower for a bend seen coming: the more the road turns over the next 25 m, the slower.
    Vector3 now = ForwardAt(car.lane, car.along), later = ForwardAt(car.lane, car.along + 25);
    float turn =
        std::acos(std::clamp(Vector3::Dot(now, later), -1.0f, 1.0f)) * math::kDegreesPerRadian;
    target *= 1 - 0.55f * std::min(1.0f, turn / 70);
    // A gap to the car ahead that grows with speed; closing in, match its speed.
    if (leader) {
        float wanted = 6 + car.speed * 1.2f;
        if (gap < wanted)
            target = std::min(target, leader->speed * std::max(0.0f, gap - 2) / wanted);
    }
    // Slow so it could still stop within the room it has (short of the truck, or at a
    // junction's edge).
    target = std::min(target, room <= 0 ? 0.0f : std::sqrt(2 * brake * 0.6f * room));
    return target;
}

void TrafficFlow::Step(float dt, const TrafficObstacle& player) {
    if (dt <= 0) return;
    junctions_.NextStep();
    work_ = 0;
    // The cars ahead of and behind each in its lane, found once before any moves.
    const std::size_t n = cars_.size();
    order_.Update(cars_);
    std::vector<int> leader(n, -1);
    std::vector<float> gap(n, 1e9f), behind(n, 1e9f);
    std::vector<bool> backing(n);
    for (std::size_t i = 0; i < n; ++i) {
        backing[i] = cars_[i].backing;
        TrafficNeighbours around = order_.Around(i);
        leader[i] = around.ahead;
        gap[i] = around.gap;
        behind[i] = around.behind;
    }
    work_ += order_.looks();
    const bool truckStands = player.speed < 0.3f;
    for (std::size_t i = 0; i < n; ++i) {
        TrafficCar& car = cars_[i];
        const int id = static_cast<int>(i);
        const TrafficCar* ahead =
            leader[i] >= 0 ? &cars_[static_cast<std::size_t>(leader[i])] : nullptr;
        float clear = ClearAhead(car.lane, car.along, kLookAhead, player);
        if (clear >= kLookAhead) car.giveWay = 0;
        if (car.heldFor > kYieldAfter && truckStands) {
            car.giveWay = std::min(car.giveWay + kYieldRoom, kMostYield);
            car.heldFor = 0;
        }
        const float stopShort = kStopShort + car.giveWay;
        // Backing on while the truck creeps after it, so the two do not take turns standing.
        bool back =
            (car.giveWay > 0 && player.speed < kBackSpeed * 1.5f && clear < stopShort - 0.5f) ||
            (ahead && backing[static_cast<std::size_t>(leader[i])] && gap[i] < 3);
        car.backing = back;
        float step = 0;
        if (back) {
            car.speed = std::max(-kBackSpeed, std::min(car.speed, 0.0f) - accel * dt);
            // Never into the car behind, a junction it has left, the truck come up behind
            // it, or off the lane's start.
            float room = std::min(
                {std::max(0.0f, behind[i] - 1.5f),
                 junctions_.BackRoom(id, car.lane, car.along, kHalf),
                 std::max(0.0f, car.along - kHalf),
                 std::max(0.0f, ClearBehind(car.lane, car.along, kBackLook, player) - 0.5f)});
            step = std::max(car.speed * dt, -room);
            // Nor with its solid box into a truck already at its side, which the look behind
            // leaves out (it passes what it touches beside it): a lane slanting toward it would
            // take it there.
            if (step < 0 && Touching(car.lane, car.along, player)) {
                float now = BodyGap(car.lane, car.along, player);
                float then = BodyGap(car.lane, car.along + step, player);
                if (then < -kSolidInset && then < now) step = 0;
            }
        } else {
            float junction = junctions_.Room(id, car.lane, car.along, kHalf, car.speed, brake);
            float room = std::min(clear - stopShort, junction);
            float target = TargetSpeed(car, ahead, gap[i], room);
            car.speed = std::max(car.speed, 0.0f);
            float change = target > car.speed ? accel * dt : -brake * dt;
            car.speed = target > car.speed ? std::min(target, car.speed + change)
                                           : std::max(target, car.speed + change);
            step = car.speed * dt;
            // Whatever the speed, never into the car ahead, up to the truck or into a box that
            // is not its turn.
            if (ahead) step = std::min(step, std::max(0.0f, gap[i] - 1.5f));
            step = std::min(step, std::max(0.0f, clear - kStopShort * 0.5f));
            step = std::min(step, std::max(0.0f, junction + 0.5f));
        }
        car.along += step;
        if (std::fabs(step) < std::fabs(car.speed * dt)) car.speed = step / dt;
        // Backed to where it came onto the road and still in the truck's way: it leaves as it
        // came, to wait at its lane's end with the cars that have run their lane.
        if (back && car.along <= kHalf + 0.01f && behind[i] > 1e8f) LiftOff(i, player);
        bool held = !back && car.speed < 0.1f && clear < stopShort + 1;
        car.heldFor = held ? car.heldFor + dt : 0;
        junctions_.Release(id, car.lane, car.along, kHalf);
        if (car.along > LaneLength(car.lane) - kHalf) WrapAround(i, player);
        Place(car);
    }
}

float TrafficFlow::QueueSpot(float end, const std::vector<float>& alongs, float room) {
    // From the lane's end back, each car too near moves the spot to just behind it. With the
    // cars in order from the end the spot only moves back, a whole room past the car that
    // moved it, so each car is looked at once. Looking again until none is near never ends:
    // the spot just behind a car can round to a hair nearer than `room`, and that car moves
    // it to the same place again.
    float spot = end;
    for (float along : alongs)
        if (std::fabs(along - spot) < room) spot = along - room;
    return spot;
}

void TrafficFlow::LiftOff(std::size_t index, const TrafficObstacle& player) {
    TrafficCar& car = cars_[index];
    // At the end of the queue there, if some have run their lane and wait at its end.
    std::size_t first = 0, last = 0;
    order_.LaneRange(car.lane, first, last);
    std::vector<float> alongs;
    for (std::size_t k = last; k > first; --k) {
        const std::size_t other = static_cast<std::size_t>(order_.order()[k - 1]);
        if (other != index) alongs.push_back(cars_[other].along);
    }
    // Sorted afresh: cars moved this step may stand a little out of the step's order.
    std::sort(alongs.begin(), alongs.end(), std::greater<>());
    work_ += alongs.size();
    const float room = kCarLength + 2;
    float spot = QueueSpot(LaneLength(car.lane) - kHalf, alongs, room);
    if (spot < car.along + kCarLength * 4) return;
    if (!ClearOf(car.lane, spot, player) ||
        ClearAhead(car.lane, spot - kCarLength, kCarLength * 2, player) < kCarLength * 2)
        return;
    if (!junctions_.PutDown(static_cast<int>(index), car.lane, spot, kHalf)) return;
    car.along = spot;
    car.speed = 0;
    car.giveWay = 0;
    car.heldFor = 0;
    car.backing = false;
}

void TrafficFlow::WrapAround(std::size_t index, const TrafficObstacle& player) {
    // Off the end of its lane: back to the start once the start is clear.
    TrafficCar& car = cars_[index];
    const int id = static_cast<int>(index);
    // Not into the truck's way: a car put down where it must stand for the truck at once
    // would only come back to be lifted off again.
    bool startClear = ClearOf(car.lane, kHalf, player) &&
                      ClearAhead(car.lane, kHalf, kLookAhead, player) >= kLookAhead;
    for (const TrafficCar& other : cars_)
        if (&other != &car && other.lane == car.lane && other.along < 15) startClear = false;
    if (startClear) startClear = junctions_.PutDown(id, car.lane, kHalf, kHalf);
    if (startClear) {
        car.along = kHalf;
        car.speed = cruise * 0.5f;
        car.giveWay = 0;
    } else {
        car.along = LaneLength(car.lane) - kHalf;
        car.speed = 0;
    }
}

}  // namespace trundlo
