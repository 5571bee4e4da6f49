/*
 * Wraps walking to a trigger and driving the route as bot actions. Each frame an action first
 * checks whether its end object is on screen; if not, it finds its walker or car afresh in the
 * World and writes one steering or driving input. Neither gives up by itself, so a stall is left
 * to the stage's time limit.
 */
#include "app/autoplay/RouteActions.h"

#include <memory>

#include "app/autoplay/RouteDriver.h"
#include "app/autoplay/Screen.h"
#include "app/autoplay/Steering.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DrivingCommand.h"
#include "platform/vehicle/Walker.h"

namespace app::autoplay {

using namespace engine;

namespace {

// Steers `body` toward the nearest trigger tagged `tag`; false when there is none to aim at.
bool Head(Transform* body, const std::string& tag, float fullLock) {
    Node* target = body ? NearestTrigger(tag, body->position()) : nullptr;
    if (!target) return false;
    Apply(SteerToward(*body, target->transform().position(), fullLock));
    return true;
}

}  // namespace

Action WalkInto(const std::string& tag, const std::string& untilPath) {
    return {"walk into the " + tag + " trigger", [tag, untilPath](Bot&) {
                if (Visible(untilPath)) return true;
                auto* walker = World::Get().FindFirst<vehicle::Walker>();
                // With no walker or no trigger this frame, nothing is applied and the next frame
                // tries again.
                Head(walker ? &walker->transform() : nullptr, tag, kWalkerFullLock);
                return false;
            }};
}

Action DriveRoute(const std::string& untilPath) {
    // Shared because std::function copies its captures: copies of this action keep one driver,
    // with its target and progress.
    auto driver = std::make_shared<RouteDriver>();
    return {
        "drive the route to the goal", [driver, untilPath](Bot&) {
            if (Visible(untilPath)) return true;
            auto* car = World::Get().FindFirst<vehicle::CarController>();
            if (!car) return false;
            Pedals p = driver->Step(*car);
            // Gas or brake, never both: the driver's foot is on one pedal.
            vehicle::DrivingInput::Write({p.steer, p.throttle, p.throttle > 0 ? 0.0f : p.brake});
            return false;
        }};
}

}  // namespace app::autoplay
