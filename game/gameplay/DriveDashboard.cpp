#include "game/gameplay/DriveDashboard.h"

#include <cmath>
#include <cstdio>

#include "game/gameplay/GameManagar.h"

namespace trundlo {

using namespace engine;

namespace {

float Ground(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The live trigger with this tag nearest to `p` by `metres`, or nullptr.
template <class Metres>
Node* Nearest(const std::vector<Collider*>& triggers, std::initializer_list<const char*> tags,
              Metres metres) {
    Node* best = nullptr;
    float bestMetres = 0;
    for (Collider* c : triggers)
        for (const char* tag : tags)
            if (c->node()->HasTag(tag)) {
                float m = metres(c->node()->transform().position());
                if (!best || m < bestMetres) {
                    best = c->node();
                    bestMetres = m;
                }
            }
    return best;
}

const char* GearLetter(vehicle::Gear gear) {
    switch (gear) {
        case vehicle::Gear::Reverse:
            return "R";
        case vehicle::Gear::Neutral:
            return "N";
        default:
            return "D";
    }
}

}  // namespace

float GroundLength(const std::vector<Vector3>& way) {
    float metres = 0;
    for (std::size_t i = 1; i < way.size(); ++i) metres += Ground(way[i], way[i - 1]);
    return metres;
}

Vector3 AimPoint(const std::vector<Vector3>& way, Vector3 at, float lookAhead) {
    for (const Vector3& p : way)
        if (Ground(p, at) >= lookAhead) return p;
    return way.empty() ? at : way.back();
}

float BearingDegrees(Vector3 at, Vector3 forward, Vector3 to) {
    Vector3 d = to - at;
    float cross = forward.z * d.x - forward.x * d.z, dot = forward.x * d.x + forward.z * d.z;
    if (cross == 0 && dot == 0) return 0;
    return std::atan2(cross, dot) * 180.0f / 3.14159265f;
}

std::string DistanceText(float metres) {
    char text[32];
    if (metres < 995)
        std::snprintf(text, sizeof text, "%d m", static_cast<int>(std::lround(metres / 5) * 5));
    else
        std::snprintf(text, sizeof text, "%.1f km", static_cast<double>(metres) / 1000);
    return text;
}

vehicle::CarController* DriveDashboard::Car() {
    if (!car) {
        GameManagar* gm = GameManagar::Instance.get();
        car = gm && gm->DrivecarController ? gm->DrivecarController.get()
                                           : World::Get().FindFirst<vehicle::CarController>();
    }
    return car.get();
}

Node* DriveDashboard::ChooseTarget(Vector3 truck, bool reversing) const {
    std::vector<Collider*> triggers;
    for (Collider* c : World::Get().FindAll<Collider>())
        if (c->isTrigger) triggers.push_back(c);
    auto straight = [truck](Vector3 p) { return Ground(truck, p); };
    if (reversing)
        if (Node* hitch = Nearest(triggers, {"ATT"}, straight)) return hitch;
    // Checkpoints and trailer yards come in the order the roads reach them from the start.
    auto fromStart = [this](Vector3 p) {
        std::vector<Vector3> way = roads.route ? roads.route(origin_, p) : std::vector<Vector3>{};
        return way.empty() ? Ground(origin_, p) : GroundLength(way);
    };
    if (Node* next = Nearest(triggers, {"CheckPoint", "AttachTools"}, fromStart)) return next;
    return Nearest(triggers, {"CompleteLevel"}, straight);
}

void DriveDashboard::Replan(const Transform& truck, bool reversing) {
    Vector3 at = truck.position();
    Node* t = target_.get();
    if (!t || !t->isLive()) target_ = t = ChooseTarget(at, reversing);
    way_.clear();
    if (t) {
        Vector3 goal = t->transform().position();
        // Backing onto a hitch is a short straight move, off the roads' lines.
        if (!reversing && roads.route) way_ = roads.route(at, goal);
        if (way_.size() < 2) way_ = {at, goal};
    }
    metres_ = GroundLength(way_);
    offRoad_ = roads.distanceOffRoad && roads.distanceOffRoad(at) > offRoadMargin;
}

void DriveDashboard::Update() {
    vehicle::CarController* c = Car();
    if (!c) return;
    const Transform& truck = c->transform();
    if (!haveOrigin_) {
        haveOrigin_ = true;
        origin_ = truck.position();
    }
    bool reversing = c->inReverse();
    double now = Time::RealTime();
    // A new gear may mean a new target: the hitch behind, or the road on again after it.
    if (reversing != reversing_) {
        reversing_ = reversing;
        target_ = nullptr;
        nextPlan_ = now;
    }
    if (now >= nextPlan_ || (target_ && !target_->isLive())) {
        nextPlan_ = now + replanSeconds;
        Replan(truck, reversing);
    }

    if (Text* s = speedText.get()) {
        char text[16];
        std::snprintf(text, sizeof text, "%d",
                      static_cast<int>(std::lround(std::fabs(c->speedKmh()))));
        s->text = text;
    }
    if (Text* g = gearText.get()) g->text = GearLetter(c->gear());
    bool aiming = target_ != nullptr;
    if (Node* a = arrow.get()) {
        a->Activate(aiming);
        if (aiming) {
            float bearing = BearingDegrees(truck.position(), truck.forward(),
                                           AimPoint(way_, truck.position(), lookAhead));
            a->transform().SetLocalEulerAngles({0, 0, -bearing});
        }
    }
    if (Text* d = distanceText.get()) d->text = aiming ? DistanceText(metres_) : "";
    if (Node* hint = offRoadHint.get())
        if (hint->isActive() != offRoad_) hint->Activate(offRoad_);
}

}  // namespace trundlo
