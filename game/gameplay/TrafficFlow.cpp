#include "game/gameplay/TrafficFlow.h"

#include <algorithm>
#include <cmath>

namespace trundlo {

using namespace engine;

namespace {

float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

void TrafficFlow::SetLanes(std::vector<TrafficLane> lanes) {
    lanes_ = std::move(lanes);
    lines_.clear();
    for (const TrafficLane& lane : lanes_) {
        Line line;
        float d = 0;
        for (std::size_t i = 0; i < lane.points.size(); ++i) {
            if (i > 0) d += Flat(lane.points[i - 1], lane.points[i]);
            line.at.push_back(d);
        }
        lines_.push_back(std::move(line));
    }
    cars_.clear();
}

float TrafficFlow::LaneLength(int lane) const {
    const auto& at = lines_[static_cast<std::size_t>(lane)].at;
    return at.empty() ? 0 : at.back();
}

Vector3 TrafficFlow::PointAt(int lane, float along) const {
    const auto& pts = lanes_[static_cast<std::size_t>(lane)].points;
    const auto& at = lines_[static_cast<std::size_t>(lane)].at;
    if (pts.empty()) return {};
    if (along <= 0) return pts.front();
    auto it = std::upper_bound(at.begin(), at.end(), along);
    if (it == at.end()) return pts.back();
    std::size_t i = static_cast<std::size_t>(it - at.begin());
    float span = at[i] - at[i - 1];
    return Vector3::Lerp(pts[i - 1], pts[i], span > 0 ? (along - at[i - 1]) / span : 0);
}

Vector3 TrafficFlow::ForwardAt(int lane, float along) const {
    Vector3 a = PointAt(lane, along - 1), b = PointAt(lane, along + 1);
    Vector3 d{b.x - a.x, 0, b.z - a.z};
    return d.Magnitude() > 1e-4f ? d.Normalized() : Vector3{0, 0, 1};
}

float TrafficFlow::ClearAhead(int lane, float along, float range, const TrafficObstacle& o) const {
    const float reach = o.radius + lanes_[static_cast<std::size_t>(lane)].halfWidth;
    for (float d = 0; d <= range; d += 1.0f)
        if (Flat(PointAt(lane, along + d), o.position) < reach) return d;
    return range;
}

void TrafficFlow::Place(TrafficCar& car) const {
    car.position = PointAt(car.lane, car.along);
    car.forward = ForwardAt(car.lane, car.along);
}

void TrafficFlow::Populate(float spacing, int most, const TrafficObstacle& keepClear, float clear) {
    cars_.clear();
    if (spacing <= 0) return;
    for (int lane = 0; lane < static_cast<int>(lanes_.size()); ++lane)
        for (float s = spacing * 0.5f; s < LaneLength(lane) - kCarLength; s += spacing) {
            if (static_cast<int>(cars_.size()) >= most) return;
            TrafficCar car;
            car.lane = lane;
            car.along = s;
            Place(car);
            if (Flat(car.position, keepClear.position) < keepClear.radius + clear) continue;
            car.speed = cruise * 0.8f;
            cars_.push_back(car);
        }
}

float TrafficFlow::TargetSpeed(const TrafficCar& car, const TrafficCar* leader, float gap,
                               float clear) const {
    float target = cruise;
    // Slower for a bend seen coming: the more the road turns over the next 25 m, the slower.
    Vector3 now = ForwardAt(car.lane, car.along), later = ForwardAt(car.lane, car.along + 25);
    float turn = std::acos(std::clamp(Vector3::Dot(now, later), -1.0f, 1.0f)) * math::Rad2Deg;
    target *= 1 - 0.55f * std::min(1.0f, turn / 70);
    // A gap to the car ahead that grows with speed; closing in, match its speed.
    if (leader) {
        float wanted = 6 + car.speed * 1.2f;
        if (gap < wanted)
            target = std::min(target, leader->speed * std::max(0.0f, gap - 2) / wanted);
    }
    // Stop short of the player's truck: slow so it could still stop before it.
    float room = clear - kStopShort;
    target = std::min(target, room <= 0 ? 0.0f : std::sqrt(2 * brake * 0.6f * room));
    return target;
}

void TrafficFlow::Step(float dt, const TrafficObstacle& player) {
    if (dt <= 0) return;
    // The car ahead of each in its lane, found once before any moves.
    std::vector<int> leader(cars_.size(), -1);
    std::vector<float> gap(cars_.size(), 1e9f);
    for (std::size_t i = 0; i < cars_.size(); ++i)
        for (std::size_t j = 0; j < cars_.size(); ++j) {
            if (i == j || cars_[j].lane != cars_[i].lane) continue;
            float d = cars_[j].along - cars_[i].along - kCarLength;
            if (cars_[j].along >= cars_[i].along && d < gap[i]) {
                gap[i] = d;
                leader[i] = static_cast<int>(j);
            }
        }
    for (std::size_t i = 0; i < cars_.size(); ++i) {
        TrafficCar& car = cars_[i];
        const TrafficCar* ahead =
            leader[i] >= 0 ? &cars_[static_cast<std::size_t>(leader[i])] : nullptr;
        // Measured from the car's front bumper.
        float clear = ClearAhead(car.lane, car.along + kCarLength / 2, 40, player);
        float target = TargetSpeed(car, ahead, gap[i], clear);
        float change = target > car.speed ? accel * dt : -brake * dt;
        car.speed = target > car.speed ? std::min(target, car.speed + change)
                                       : std::max(target, car.speed + change);
        float step = car.speed * dt;
        // Whatever the speed, never into the car ahead nor up to the truck.
        if (ahead) step = std::min(step, std::max(0.0f, gap[i] - 1.5f));
        step = std::min(step, std::max(0.0f, clear - kStopShort * 0.5f));
        car.along += step;
        if (step < car.speed * dt) car.speed = step / dt;
        // Off the end of its lane: back to the start once the start is clear.
        if (car.along > LaneLength(car.lane) - kCarLength / 2) {
            bool startClear = ClearAhead(car.lane, 0, 12, player) >= 12;
            for (const TrafficCar& other : cars_)
                if (&other != &car && other.lane == car.lane && other.along < 15)
                    startClear = false;
            if (startClear) {
                car.along = 0;
                car.speed = cruise * 0.5f;
            } else {
                car.along = LaneLength(car.lane) - kCarLength / 2;
                car.speed = 0;
            }
        }
        Place(car);
    }
}

}  // namespace trundlo
