#pragma once
// The opt-in to real physics. A session that wants it installs the Bullet world once at boot;
// scenes then ask here for the driving model of each truck and fit the walker's body, and get
// the kinematic stand-ins when no Bullet world is installed (as in most tests).
#include <memory>

#include "platform/vehicle/DrivingModel.h"

namespace engine {
class MovingBody;
}
namespace physics {
class BulletWorld;
}

namespace vehicle {

// Installs the Bullet world as the engine's physics backend, once; later calls return it.
physics::BulletWorld& UseRealPhysics();
// Uninstalls and frees it (for tests and shutdown); the engine moves bodies by velocity again.
void StopRealPhysics();

// A Bullet driving model when a Bullet world is installed, else the kinematic one.
std::unique_ptr<DrivingModel> MakeDrivingModelFor(CarController& car);
// With a Bullet world installed: the walker's body stands upright on a capsule and has its
// weight on the ground. Without one, nothing changes.
void FitWalkerBody(engine::MovingBody& body);

}  // namespace vehicle
