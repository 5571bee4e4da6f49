#include "platform/vehicle/RealPhysics.h"

#include "platform/engine/Physics.h"
#include "platform/physics/BulletWorld.h"
#include "platform/vehicle/BulletDrivingModel.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/KinematicDrivingModel.h"

namespace vehicle {

namespace {

// Owned here and freed only by StopRealPhysics: a static unique_ptr could outlive the
// engine's physics state at exit and touch it from its destructor.
physics::BulletWorld* installed = nullptr;

}  // namespace

physics::BulletWorld& UseRealPhysics() {
    if (!installed) installed = physics::BulletWorld::Install().release();
    return *installed;
}

void StopRealPhysics() {
    delete installed;
    installed = nullptr;
}

std::unique_ptr<DrivingModel> MakeDrivingModelFor(CarController& /*car*/) {
    // One tuning serves every truck: top speeds already differ by the controller's maxSpeed.
    if (physics::BulletWorld::Installed()) return std::make_unique<BulletDrivingModel>();
    return std::make_unique<KinematicDrivingModel>();
}

void FitWalkerBody(engine::MovingBody& body) {
    physics::BulletWorld* world = physics::BulletWorld::Installed();
    if (!world) return;
    world->StandUpright(&body);
    body.falls = true;
}

}  // namespace vehicle
