// The dashboard's widgets along the bottom between the steering and the pedals, and the
// off-road hint under the level number; both pass every touch to the controls beneath.
#include <memory>

#include "content/gameplay/GameplaySceneParts.h"
#include "content/gameplay/LevelLayout.h"
#include "content/kit/UiKit.h"
#include "game/gameplay/DriveDashboard.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kDashColor{0.06f, 0.08f, 0.11f, 0.78f};
constexpr Color kArrowColor{0.35f, 0.95f, 0.45f, 1};
constexpr Color kHintColor{0.8f, 0.18f, 0.1f, 0.88f};

Image* Backdrop(Node* parent, const std::string& name, Box box, const std::string& sprite,
                Color color) {
    Image* image = MakeImage(parent, name, box, sprite, color);
    image->takesPointer = false;
    return image;
}

// The level's roads, looked up again whenever the level copy they were found in is gone.
trundlo::DashboardRoads RoadsOfTheLevel() {
    auto found = std::make_shared<Ref<LevelRoads>>();
    auto roads = [found]() -> const LevelRoads* {
        if (!*found) *found = World::Get().FindFirst<LevelRoads>();
        return found->get();
    };
    trundlo::DashboardRoads r;
    r.distanceOffRoad = [roads](Vector3 p) {
        const LevelRoads* level = roads();
        return level ? level->DistanceOffRoad(p) : 0.0f;
    };
    r.route = [roads](Vector3 from, Vector3 to) {
        const LevelRoads* level = roads();
        return level ? level->Route(from, to) : std::vector<Vector3>{};
    };
    return r;
}

}  // namespace

void BuildDashboard(Node* controls) {
    Node* dash =
        Backdrop(controls, "Dashboard", {0, 430, 640, 150}, "dash_panel", kDashColor)->node();
    auto* board = dash->Add<trundlo::DriveDashboard>();
    board->roads = RoadsOfTheLevel();
    board->speedText = MakeText(dash, "SpeedText", {-215, -18, 170, 90}, "0", 72, Color::White());
    MakeText(dash, "SpeedUnit", {-215, 45, 170, 40}, "km/h", 30, {0.75f, 0.8f, 0.85f, 1});
    Node* gear =
        Backdrop(dash, "GearBadge", {-55, 0, 100, 100}, "gear_button", {0.95f, 0.75f, 0.2f, 1})
            ->node();
    board->gearText = MakeText(gear, "GearText", {0, 0, 100, 100}, "D", 64, Color::Black());
    board->arrow =
        Backdrop(dash, "RouteArrow", {95, 0, 110, 110}, "route_arrow", kArrowColor)->node();
    board->distanceText = MakeText(dash, "DistanceText", {235, 0, 170, 80}, "", 44, Color::White());

    // Below the level number and clear of the turn hints either side.
    Node* hint =
        Backdrop(controls, "OffRoadHint", {0, -340, 820, 70}, "hint_panel", kHintColor)->node();
    MakeText(hint, "Text", {0, 0, 800, 70}, "OFF ROAD - follow the arrow back", 40, Color::White());
    hint->Activate(false);
    board->offRoadHint = hint;
}

}  // namespace content
