#include "app/autoplay/TrafficWatch.h"

#include <algorithm>
#include <cmath>

#include "content/gameplay/LevelLayout.h"

namespace app::autoplay {

using engine::GroundBox;
using engine::Vector3;

namespace {

constexpr float kSeeAhead = 45;     // metres of path looked along
constexpr float kSideRoom = 0.6f;   // metres passed wide of a car, more than a car keeps from us
constexpr float kSqueeze = 0.25f;   // metres it may squeeze past a car by, which then waits for it
constexpr float kStandOff = 4;      // metres kept short of where the truck would touch a car
constexpr float kEdgeRoom = 0.6f;   // metres of road kept beyond the truck's right side
constexpr float kMostAside = 2.2f;  // metres right of the path the truck may keep to
constexpr float kKeepRight = 1.0f;  // metres right of the road's middle it keeps to
constexpr float kShiftRate = 1.2f;  // metres a second the truck drifts sideways
constexpr int kMostLooks = 40;      // 3 m apart, well past the stretch looked along

float Ground(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

float TrafficWatch::Reach(const PathFollower& path, const GroundBox& truck, float shift,
                          const GroundBox& car, float room) const {
    // The truck as it stands, for a car already at its front.
    if (std::fabs(shift - aside_) < 0.05f && truck.Gap(car) < 0.3f &&
        Vector3::Dot(car.centre - truck.centre, truck.forward) > truck.halfLength * 0.5f)
        return 0;
    const float here = path.here();
    for (int metre = 0; metre <= static_cast<int>(kSeeAhead); ++metre) {
        const float s = static_cast<float>(metre);
        if (here + s > path.length()) break;
        Vector3 d = path.DirectionAt(here + s);
        GroundBox at{path.PointAt(here + s) + Vector3{d.z, 0, -d.x} * shift, d, truck.halfLength,
                     truck.halfWidth};
        if (Ground(at.centre, car.centre) > truck.halfLength + car.halfLength + room + 3) continue;
        if (at.Gap(car) < room) return s;
    }
    return kClear;
}

bool TrafficWatch::RoomRight(const PathFollower& path, float along, float shift,
                             const GroundBox& truck, const content::LevelRoads* roads) const {
    if (!roads || !roads->layout || shift > kMostAside) return false;
    const engine::Transform& space = roads->transform();
    // Along the stretch the truck drives aside, not just where the car is: both right corners
    // of the truck there, which on a bend to the right cut toward the kerb.
    // (Short of the path's last metres, which leave the road for a bay or a yard.)
    // (The stretch is at most the metres looked along and five more: a count bounds the walk.)
    const float to = std::min(along + 5, path.length() - truck.halfLength);
    float a = path.here();
    for (int k = 0; k < kMostLooks && a <= to; ++k, a += 3) {
        Vector3 d = path.DirectionAt(a), side{d.z, 0, -d.x};
        Vector3 middle = path.PointAt(a) + side * (shift + truck.halfWidth + kEdgeRoom);
        for (float end : {-truck.halfLength, truck.halfLength}) {
            Vector3 corner = middle + d * end;
            if (roads->layout->network.DistanceOffRoad(space.WorldToLocal(corner)) > 0)
                return false;
        }
    }
    return true;
}

void TrafficWatch::Look(const std::vector<trundlo::TrafficCar>& cars, const PathFollower& path,
                        const GroundBox& truck, const content::LevelRoads* roads,
                        const DrivingStyle& style, float dt) {
    cap_ = 1e9f;
    const float here = path.here();
    // In its own lane where the road is wide enough, as a player keeps, out of the way of
    // what comes the other way.
    Vector3 now = path.DirectionAt(here), later = path.DirectionAt(here + 30);
    bool straight = Vector3::Dot(now, later) > std::cos(20 * engine::math::kRadiansPerDegree);
    float wanted =
        straight && RoomRight(path, here + 20, kKeepRight, truck, roads) ? kKeepRight : 0.0f;
    for (const trundlo::TrafficCar& car : cars) {
        if (Ground(car.position, truck.centre) > kSeeAhead + 10) continue;
        float along = 0, right = 0;
        if (!path.Locate(car.position, here - 15, here + kSeeAhead, along, right)) continue;
        GroundBox body = car.body();
        Vector3 dir = path.DirectionAt(along), side{dir.z, 0, -dir.x};
        float with = Vector3::Dot(car.forward, dir);
        float going = with * car.speed;  // its speed our way
        bool parallel = std::fabs(with) > 0.8f;
        // Coming the other way or standing in the lane: pass it on the right if there is road.
        if (parallel && going < 1 && right < 0 && along > here - truck.halfLength * 2 - 2) {
            float need = right + truck.halfWidth + body.Reach(side) + kSideRoom + 0.15f;
            if (need > 0 && RoomRight(path, along, need, truck, roads) &&
                Reach(path, truck, need, body, kSideRoom) == kClear)
                wanted = std::max(wanted, need);
        }
        float reach = Reach(path, truck, aside_, body, kSqueeze);
        if (reach == kClear) continue;
        float room = std::max(0.0f, reach - kStandOff);
        if (going > 1 && parallel)
            cap_ = std::min(cap_, std::sqrt(going * going + 2 * style.slowing * room) *
                                      std::min(1.0f, reach / kStandOff));
        else
            cap_ = std::min(cap_, std::sqrt(2 * style.slowing * room));
    }
    float step = kShiftRate * dt;
    aside_ = std::clamp(wanted, aside_ - step, aside_ + step);
}

}  // namespace app::autoplay
