#include "content/gameplay/LevelTraffic.h"

#include <cmath>

#include "content/gameplay/LevelLayout.h"
#include "content/models/StreetModels.h"
#include "game/gameplay/GameManagar.h"

namespace content {

using namespace engine;

namespace {

// Each road long enough to drive gives a lane either side of its centre-line.
std::vector<trundlo::TrafficLane> LanesOf(const LevelLayout& layout, const Transform& level) {
    std::vector<trundlo::TrafficLane> lanes;
    for (const auto& line : layout.network.lines()) {
        if (line.size() < 2 || line.back().distance < 60) continue;
        trundlo::TrafficLane there, back;
        for (const RoadSample& s : line) {
            float off = s.width / 4;
            there.points.push_back(level.TransformPoint(s.position + s.right() * off));
            back.points.push_back(level.TransformPoint(s.position - s.right() * off));
            there.halfWidth = back.halfWidth = std::max(1.4f, off - 0.2f);
        }
        std::reverse(back.points.begin(), back.points.end());
        lanes.push_back(std::move(there));
        lanes.push_back(std::move(back));
    }
    return lanes;
}

}  // namespace

trundlo::TrafficObstacle LevelTraffic::Player() const {
    trundlo::GameManagar* gm = trundlo::GameManagar::Instance.get();
    Node* truck = gm ? gm->playertruck.get() : nullptr;
    if (!truck || !truck->isActive()) return {{1e6f, 0, 1e6f}, 0};
    // The truck with its trailer behind it: a circle round the middle of the rig.
    Vector3 middle = truck->transform().TransformPoint({0, 0, -2});
    return {middle, 7.5f};
}

void LevelTraffic::OnActivated() {
    if (started_) return;
    started_ = true;
    trundlo::GameManagar* gm = trundlo::GameManagar::Instance.get();
    trundlo::LevelDetail* level = gm ? gm->Level.get() : nullptr;
    Node* roads = level ? level->node()->Find("Layout/Roads") : nullptr;
    LevelRoads* layout = roads ? roads->Get<LevelRoads>() : nullptr;
    if (!layout || !layout->layout) return;
    flow_.SetLanes(LanesOf(*layout->layout, level->node()->transform()));
    flow_.Populate(spacing, most, Player(), 25);
    for (std::size_t i = 0; i < flow_.cars().size(); ++i) {
        Node* car = Node::Create("TrafficCar" + std::to_string(i), node());
        models::AddVehicleModel(car, {2.1f, 1.5f, 4.4f}, static_cast<uint32_t>(i * 7 + 3));
        cars_.emplace_back(car);
    }
    Update();
}

void LevelTraffic::Update() {
    flow_.Step(Time::Delta(), Player());
    for (std::size_t i = 0; i < cars_.size() && i < flow_.cars().size(); ++i) {
        Node* n = cars_[i].get();
        if (!n) continue;
        const trundlo::TrafficCar& c = flow_.cars()[i];
        n->transform().SetPosition(c.position);
        n->transform().SetRotation(
            Quaternion::Euler(0, std::atan2(c.forward.x, c.forward.z) * math::Rad2Deg, 0));
    }
}

}  // namespace content
