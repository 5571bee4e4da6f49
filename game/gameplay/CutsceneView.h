#pragma once
// The camera of a cutscene, on a node inside the cutscene's object so it films only while the
// cutscene is shown. It either flies along the route (the level's intro: from the truck's
// place past each checkpoint to the goal, then back to the truck) or circles the place the
// player's truck stands looking out along the cutscene's view (a viewpoint, the outro). The
// truck itself is hidden while a cutscene plays, so a look-only copy of it stands in for it.
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

class CutsceneView : public engine::Component {
  public:
    // Points in the space of `level` (the level's root; none: the world).
    engine::Ref<engine::Node> level;
    std::vector<engine::Vector3> route;  // two or more: the flying kind
    engine::Vector3 centre;              // where to circle when no truck is found
    engine::Vector3 lookAlong{0, 0, 1};  // what the viewpoint shows, from its centre
    float length = 3;                    // seconds the move takes
    bool standIn = true;                 // circle the player's truck, shown by a copy

    void OnActivated() override;
    void OnDeactivated() override;
    void Update() override;

    // Whether a cutscene is filming the level now.
    static bool Filming();

  private:
    void Place();
    engine::Vector3 AlongRoute(float distance) const;
    void BuildStandIn(engine::Node* truck);
    void DropStandIn();

    std::vector<engine::Vector3> path_;  // the route in the world
    float elapsed_ = 0;
    engine::Vector3 focus_;
    engine::Ref<engine::Node> copy_;
};

}  // namespace trundlo
