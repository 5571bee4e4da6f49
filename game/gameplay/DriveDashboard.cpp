#include "game/gameplay/DriveDashboard.h"

#include <algorithm>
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

float RemainingLength(const std::vector<Vector3>& way, Vector3 at) {
    if (way.size() < 2) return way.empty() ? 0 : Ground(at, way.front());
    std::size_t nearest = 0;
    float best = 0, along = 0;  // along: metres from the nearest segment's start to the foot
    for (std::size_t i = 0; i + 1 < way.size(); ++i) {
        Vector3 a = way[i], b = way[i + 1];
        float dx = b.x - a.x, dz = b.z - a.z, length2 = dx * dx + dz * dz;
        float t =
            length2 > 0 ? math::Clamp01(((at.x - a.x) * dx + (at.z - a.z) * dz) / length2) : 0;
        Vector3 foot{a.x + dx * t, 0, a.z + dz * t};
        float off = std::hypot(at.x - foot.x, at.z - foot.z);
        if (i == 0 || off < best) {
            best = off;
            nearest = i;
            along = std::sqrt(length2) * t;
        }
    }
    float metres = best - along;
    for (std::size_t i = nearest + 1; i < way.size(); ++i) metres += Ground(way[i], way[i - 1]);
    return std::max(0.0f, metres);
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

Vector3 DriveDashboard::LeadingEnd(const Transform& truck, bool reversing) const {
    // The truck's box reaches a trigger with its end, not its middle.
    auto* box = car ? car->node()->Get<BoxCollider>() : nullptr;
    if (!box) return truck.position();
    float reach = box->center.z + (reversing ? -box->size.z : box->size.z) / 2;
    return truck.LocalToWorld({0, 0, reach});
}

bool DriveDashboard::StillAhead(const Transform& truck, Vector3 end) const {
    Node* t = target_.get();
    if (!t || !t->HasTag("CheckPoint")) return false;
    // A checkpoint is met as the truck's box reaches its volume's squared-off reach, which on
    // a turned road is metres before its gate: the arrow stays on it until the nose is through.
    Vector3 gate = t->transform().position(), across = t->transform().forward();
    float heading = across.x * truck.forward().x + across.z * truck.forward().z;
    float past = (end.x - gate.x) * across.x + (end.z - gate.z) * across.z;
    return past * (heading < 0 ? -1.0f : 1.0f) < 0 && Ground(end, gate) < kHoldMetres;
}

void DriveDashboard::Replan(Vector3 at, bool reversing) {
    Node* t = target_.get();
    if (!t || (!t->isLive() && !holding_)) target_ = t = ChooseTarget(at, reversing);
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
    Vector3 end = LeadingEnd(truck, reversing);
    bool wasHolding = holding_;
    holding_ = target_ && !target_->isLive() && !reversing && StillAhead(truck, end);
    if (now >= nextPlan_ || (target_ && !target_->isLive() && !holding_) ||
        (wasHolding && !holding_)) {
        nextPlan_ = now + replanSeconds;
        Replan(end, reversing);
    }
    // The way is planned now and then; what is left of it is read every frame, so the figure
    // does not lag a fast truck.
    if (target_) metres_ = RemainingLength(way_, end);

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
            float bearing =
                BearingDegrees(truck.position(), truck.forward(), AimPoint(way_, end, lookAhead));
            a->transform().SetLocalAnglesDegrees({0, 0, -bearing});
        }
    }
    if (Text* d = distanceText.get()) d->text = aiming ? DistanceText(metres_) : "";
    if (Node* hint = offRoadHint.get())
        if (hint->isActive() != offRoad_) hint->Activate(offRoad_);
}

}  // namespace trundlo
