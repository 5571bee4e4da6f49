#pragma once
// The traffic source: once switched on, cars and vans drive the played level's roads, one
// lane each way, as the traffic flow moves them on the game clock. Each car is a solid box
// held where the flow puts it, so the player's truck meets it in either driving model.
#include <vector>

#include "game/gameplay/TrafficFlow.h"
#include "platform/engine/Engine.h"

namespace content {

class LevelTraffic : public engine::Component {
  public:
    float spacing = 55;  // metres of lane a car
    int most = 24;
    // Roads narrower than this carry no traffic: a truck could not pass a car on them.
    static constexpr float kNarrowest = 6.5f;

    void OnActivated() override;
    void Update() override;
    const trundlo::TrafficFlow& flow() const { return flow_; }

  private:
    trundlo::TrafficObstacle Player() const;

    trundlo::TrafficFlow flow_;
    std::vector<engine::Ref<engine::Node>> cars_;
    bool started_ = false;
};

}  // namespace content
