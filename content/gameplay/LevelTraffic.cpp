/*
 * Puts traffic on the level's roads: the road network becomes lanes and junction boxes in world
 * space, the flow fills them with cars, and each car gets a solid node. Activation does this
 * building once, and each update then steps the flow and copies every car's place and heading to
 * its node. The flow and the nodes are matched by index alone, so both lists must keep the same
 * order. The player's truck is measured afresh for each step and handed to the flow as an
 * obstacle.
 */
#include "content/gameplay/LevelTraffic.h"

#include <algorithm>
#include <cmath>

#include "content/gameplay/LevelLayout.h"
#include "content/models/StreetModels.h"
#include "game/gameplay/GameManagar.h"
#include "platform/vehicle/CarController.h"

namespace content {

using namespace engine;

namespace {

// Each road wide and long enough to drive gives a lane either side of its centre-line.
std::vector<trundlo::TrafficLane> LanesOf(const LevelLayout& layout, const Transform& level) {
    std::vector<trundlo::TrafficLane> lanes;
    // Counted before the roads are filtered, so numbers start at 1 and a skipped road leaves a
    // gap; both lanes of a road share its number.
    int road = 0;
    for (const auto& line : layout.network.lines()) {
        ++road;
        // The size test comes first, so back() is never called on an empty line.
        if (line.size() < 2 || line.back().distance < 60) continue;
        bool narrow = std::any_of(line.begin(), line.end(), [](const RoadSample& s) {
            return s.width < LevelTraffic::kNarrowest;
        });
        if (narrow) continue;
        trundlo::TrafficLane there, back;
        there.road = back.road = road;
        for (const RoadSample& s : line) {
            // A quarter of the width is the middle of each half: on an 8 m road the lanes run 2 m
            // either side of the centre.
            float off = s.width / 4;
            there.points.push_back(level.LocalToWorld(s.position + s.right() * off));
            back.points.push_back(level.LocalToWorld(s.position - s.right() * off));
        }
        // The samples run one way along the road; reversing this side makes its cars drive the
        // other way.
        std::reverse(back.points.begin(), back.points.end());
        lanes.push_back(std::move(there));
        lanes.push_back(std::move(back));
    }
    return lanes;
}

std::vector<trundlo::JunctionBox> BoxesOf(const LevelLayout& layout, const Transform& level) {
    std::vector<trundlo::JunctionBox> boxes;
    for (const JunctionSpec& j : layout.network.junctions())
        boxes.push_back({level.LocalToWorld(j.position), j.radius});
    return boxes;
}

}  // namespace

trundlo::TrafficObstacle LevelTraffic::Player() const {
    trundlo::GameManagar* gm = trundlo::GameManagar::Instance.get();
    Node* truck = gm ? gm->playertruck.get() : nullptr;
    if (!truck || !truck->isActive()) return trundlo::TrafficObstacle::None();
    // The rig's solid box, seen from above.
    const Transform& t = truck->transform();
    // Half extents for a truck without a collider, 2.6 m wide and 8 m long; with one, its scaled
    // size replaces them.
    Vector3 half{1.3f, 0, 4};
    Vector3 middle = t.position();
    if (auto* box = truck->Get<BoxCollider>()) {
        half = Vector3::Scale(box->size, t.worldScale()) * 0.5f;
        middle = t.LocalToWorld(box->center);
    }
    Vector3 f = t.forward();
    // Pitch is dropped so the box lies flat. A truck pointing straight up or down has no level
    // heading left, and +z stands in for it.
    Vector3 level = Vector3{f.x, 0, f.z}.Normalized();
    auto* car = truck->Get<vehicle::CarController>();
    return {{middle, level.Magnitude() > 0 ? level : Vector3{0, 0, 1}, std::fabs(half.z),
             std::fabs(half.x)},
            car ? std::fabs(car->speed) : 0.0f};
}

void LevelTraffic::OnActivated() {
    // Later activations stop here, so the cars are not built twice. The flag is set before the
    // layout is looked up, so a level without one is not tried again.
    if (started_) return;
    started_ = true;
    trundlo::GameManagar* gm = trundlo::GameManagar::Instance.get();
    trundlo::LevelDetail* level = gm ? gm->Level.get() : nullptr;
    Node* roads = level ? level->node()->Find("Layout/Roads") : nullptr;
    LevelRoads* layout = roads ? roads->Get<LevelRoads>() : nullptr;
    if (!layout || !layout->layout) return;
    const Transform& space = level->node()->transform();
    flow_.SetLanes(LanesOf(*layout->layout, space));
    flow_.SetJunctions(BoxesOf(*layout->layout, space));
    // The lanes and junctions must be in place before the cars are spread over them.
    flow_.Populate(spacing, most, Player(), 25);
    for (std::size_t i = 0; i < flow_.cars().size(); ++i) {
        Node* car = Node::Create("TrafficCar" + std::to_string(i), node());
        const Vector3 size{trundlo::TrafficFlow::kCarWidth, 1.5f, 4.4f};
        models::AddVehicleModel(car, size, static_cast<uint32_t>(i * 7 + 3));
        // Solid, and held where the flow puts it: the truck is pushed off, never the car.
        auto* body = car->Add<MovingBody>();
        body->followsPhysics = false;
        body->falls = false;
        auto* box = car->Add<BoxCollider>();
        box->size = {size.x * 0.9f, 2.0f, size.z};  // the body with its mirrors, a van's roof
        box->center = {0, 1.0f, 0};
        cars_.emplace_back(car);
    }
    // Places the new nodes at once, so none is left at its parent's origin until the next frame.
    Update();
}

void LevelTraffic::Update() {
    flow_.Step(Time::Delta(), Player());
    for (std::size_t i = 0; i < cars_.size() && i < flow_.cars().size(); ++i) {
        Node* n = cars_[i].get();
        if (!n) continue;
        const trundlo::TrafficCar& c = flow_.cars()[i];
        n->transform().SetPosition(c.position);
        // Yaw is measured from +z towards +x, hence x before z: a car heading along +x gets 90
        // degrees.
        n->transform().SetRotation(Quaternion::FromAngles(
            0, std::atan2(c.forward.x, c.forward.z) * math::kDegreesPerRadian, 0));
    }
}

}  // namespace content
