#include "app/autoplay/RouteDriver.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/Screen.h"
#include "content/gameplay/LevelLayout.h"
#include "content/gameplay/LevelTraffic.h"
#include "platform/engine/World.h"
#include "platform/vehicle/SolidBodies.h"

namespace app::autoplay {

using engine::Node;
using engine::Vector3;

namespace {

constexpr float kReverseSpeed = 2.5f;  // m/s backing onto a trailer
constexpr float kParkingSpeed = 3;     // m/s rolling into the bay

// The level's roads, with the node whose space their positions are in.
const content::LevelRoads* Roads() {
    return engine::World::Get().FindFirst<content::LevelRoads>();
}

std::vector<Vector3> RoadRoute(Vector3 from, Vector3 to) {
    const content::LevelRoads* roads = Roads();
    if (!roads || !roads->layout || roads->layout->network.empty()) return {from, to};
    const engine::Transform& space = roads->transform();
    std::vector<Vector3> way =
        roads->layout->network.Route(space.WorldToLocal(from), space.WorldToLocal(to));
    if (way.empty()) return {from, to};
    for (Vector3& p : way) p = space.LocalToWorld(p);
    return way;
}

float Length(const std::vector<Vector3>& way) {
    float metres = 0;
    for (std::size_t i = 1; i < way.size(); ++i)
        metres += std::hypot(way[i].x - way[i - 1].x, way[i].z - way[i - 1].z);
    return metres;
}

std::vector<Node*> Shown(const std::string& tag) {
    std::vector<Node*> out;
    for (engine::Collider* c : engine::World::Get().FindAll<engine::Collider>())
        if (c->isTrigger && c->node()->HasTag(tag)) out.push_back(c->node());
    return out;
}

}  // namespace

Node* RouteDriver::ChooseTarget(Vector3 truck, bool reversing) {
    if (reversing) return NearestTrigger("ATT", truck);
    // Checkpoints and trailer yards in the order the roads reach them from the start.
    Node* best = nullptr;
    float first = 1e30f;
    for (const char* tag : {"CheckPoint", "AttachTools"}) {
        for (Node* o : Shown(tag)) {
            float along = Length(RoadRoute(origin_, o->transform().position()));
            if (along < first) {
                first = along;
                best = o;
            }
        }
    }
    return best ? best : NearestTrigger("CompleteLevel", truck);
}

void RouteDriver::Plan(Vector3 truck, Node* target) {
    bool fresh = target != target_.get();
    target_ = target;
    if (!target) {
        follower_.Follow({}, 0);
        return;
    }
    Vector3 goal = target->transform().position();
    if (reversing_) {
        follower_.Follow({truck, goal}, kReverseSpeed);
        if (fresh) planned_ += follower_.length();
        return;
    }
    std::vector<Vector3> way = RoadRoute(truck, goal);
    // Straight on through a checkpoint; slowly into the goal's bay or a trailer yard.
    bool throughIt = target->HasTag("CheckPoint");
    follower_.Follow(way, throughIt ? style_.cruise : kParkingSpeed);
    if (fresh) planned_ += follower_.length();
}

Pedals RouteDriver::Step(vehicle::CarController& car) {
    const engine::Transform& truck = car.transform();
    Vector3 at = truck.position();
    if (!started_) {
        started_ = true;
        origin_ = last_ = at;
    }
    bool reversing = car.inReverse();
    // A new plan when the target is reached or gone, the gear changes, the truck is put
    // somewhere else (a trailer yard places it), or it has strayed from the way.
    bool moved = Vector3::Distance(at, last_) > 4;
    last_ = at;
    Node* target = target_.get();
    if (!target || !target->isLive() || reversing != reversing_ || moved ||
        follower_.DistanceFrom(at) > 10) {
        reversing_ = reversing;
        Plan(at, ChooseTarget(at, reversing));
    }
    if (!target_) return {0, 0, 1};
    if (!reversing_) {
        auto* traffic = engine::World::Get().FindFirst<content::LevelTraffic>();
        auto* box = car.node()->Get<engine::BoxCollider>();
        if (traffic && traffic->isLive() && box)
            traffic_.Look(traffic->flow().cars(), follower_,
                          vehicle::FootprintAt(*box, at, truck.rotation()), Roads(), style_,
                          engine::Time::Delta());
        else
            traffic_ = {};
        return follower_.Step(truck, car.speed, style_, traffic_.aside(), traffic_.cap());
    }

    // Backing up: the tail aims at the hitch, the wheel turned the way the tail should go.
    Pedals pedals;
    Vector3 hitch = target_->transform().position();
    pedals.steer = std::clamp(BearingTo(truck, hitch, true) / style_.fullLock, -1.0f, 1.0f);
    float backing = -car.speed;
    if (backing < kReverseSpeed - 0.3f)
        pedals.throttle = 0.6f;
    else if (backing > kReverseSpeed + 0.8f)
        pedals.brake = 0.3f;
    return pedals;
}

}  // namespace app::autoplay
