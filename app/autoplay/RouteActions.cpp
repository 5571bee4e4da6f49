#include "app/autoplay/RouteActions.h"

#include "app/autoplay/Screen.h"
#include "app/autoplay/Steering.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/Walker.h"

namespace app::autoplay {

using namespace engine;

namespace {

// A walker turns on the spot, so it may aim hard; a truck turns with its speed.
constexpr float kWalkerFullLock = 30;
constexpr float kTruckFullLock = 20;

Transform* Truck() {
    auto* car = World::Get().FindFirst<vehicle::CarController>();
    return car ? &car->transform() : nullptr;
}

// Steers `body` toward the nearest trigger tagged `tag`; false when there is none to aim at.
bool Head(Transform* body, const std::string& tag, float fullLock) {
    Node* target = body ? NearestTrigger(tag, body->position()) : nullptr;
    if (!target) {
        ReleaseControls();
        return false;
    }
    Apply(SteerToward(*body, target->transform().position(), fullLock));
    return true;
}

}  // namespace

Action WalkInto(const std::string& tag, const std::string& untilPath) {
    return {"walk into the " + tag + " trigger", [tag, untilPath](Bot&) {
                if (Visible(untilPath)) {
                    ReleaseControls();
                    return true;
                }
                auto* walker = World::Get().FindFirst<vehicle::Walker>();
                Head(walker ? &walker->transform() : nullptr, tag, kWalkerFullLock);
                return false;
            }};
}

Action DriveThrough(const std::string& tag) {
    return {"drive through the " + tag + " triggers", [tag](Bot&) {
                Transform* truck = Truck();
                if (!truck) return false;
                return !Head(truck, tag, kTruckFullLock);
            }};
}

Action DriveInto(const std::string& tag, const std::string& untilPath) {
    return {"drive into the " + tag + " trigger", [tag, untilPath](Bot&) {
                if (Visible(untilPath)) {
                    ReleaseControls();
                    return true;
                }
                Head(Truck(), tag, kTruckFullLock);
                return false;
            }};
}

}  // namespace app::autoplay
