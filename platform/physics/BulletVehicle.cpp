/*
 * Wraps Bullet's raycast vehicle, in which each wheel is a ray that holds the chassis up and
 * passes drive, brake and steering to it. Bullet advances the vehicle during a world step only
 * while it is added to the world; SetActing takes it out while the chassis is held and puts it
 * back after. Forces and steering are stored per wheel and act from the next step on. The world
 * and the chassis are borrowed, and the world must outlive this object because the destructor may
 * call it.
 */
#include "platform/physics/BulletVehicle.h"

#include "platform/physics/BulletConvert.h"

namespace physics {

using engine::Vector3;

// Wheels come out front left, front right, rear left, rear right. With half width 0.8 and half
// length 1.5, wheel 0 hangs at x -0.8, z 1.5 and wheel 3 at x 0.8, z -1.5.
VehicleSetup VehicleSetup::FourWheels(float halfWidth, float halfLength, float drop, float radius) {
    VehicleSetup s;
    for (int i = 0; i < 4; ++i) {
        bool front = i < 2;
        float x = (i % 2 == 0) ? -halfWidth : halfWidth;
        float z = front ? halfLength : -halfLength;
        s.wheels.push_back({{x, -drop, z}, radius, front, true});
    }
    return s;
}

BulletVehicle::BulletVehicle(btDynamicsWorld* world, btRigidBody* chassis,
                             const VehicleSetup& setup)
    : world_(world), chassis_(chassis) {
    // The vehicle keeps a plain pointer to the raycaster. The member declared before `vehicle_` is
    // destroyed after it, so the pointer stays good.
    raycaster_ = std::make_unique<btDefaultVehicleRaycaster>(world);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = setup.suspensionStiffness;
    tuning.m_suspensionCompression = setup.dampingCompression;
    tuning.m_suspensionDamping = setup.dampingRelaxation;
    tuning.m_frictionSlip = setup.frictionSlip;
    // The force limit reaches the wheels through `tuning` alone, as addWheel copies it; the loop
    // below does not set it again.
    tuning.m_maxSuspensionForce = setup.maxSuspensionForce;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis, raycaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);  // x right, y up, z forward
    chassis->setActivationState(DISABLE_DEACTIVATION);
    for (const WheelSetup& w : setup.wheels) {
        btWheelInfo& info =
            vehicle_->addWheel(ToBt(w.connection), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                               setup.suspensionRestLength, w.radius, tuning, w.front);
        info.m_rollInfluence = setup.rollInfluence;
        info.m_suspensionStiffness = setup.suspensionStiffness;
        info.m_wheelsDampingCompression = setup.dampingCompression;
        info.m_wheelsDampingRelaxation = setup.dampingRelaxation;
        info.m_frictionSlip = setup.frictionSlip;
        // Pushed in the order of addWheel, so these flags share Bullet's wheel indices.
        driven_.push_back(w.driven);
        front_.push_back(w.front);
    }
    world_->addVehicle(vehicle_.get());
}

BulletVehicle::~BulletVehicle() {
    // A vehicle that SetActing(false) took out is no longer in the world.
    if (acting_) world_->removeVehicle(vehicle_.get());
}

void BulletVehicle::SetActing(bool acting) {
    // Keeps the vehicle from being added or removed twice.
    if (acting == acting_) return;
    acting_ = acting;
    if (acting) {
        // Released from a hold the chassis was woken with a plain wake-up, which lets it fall
        // asleep once it stands a while; asleep, it no longer feels the wheels' drive.
        chassis_->forceActivationState(DISABLE_DEACTIVATION);
        // Spring lengths and contacts from before the hold no longer fit the chassis, so they are
        // cleared before the vehicle is stepped again.
        ResetSuspension();
        world_->addVehicle(vehicle_.get());
    } else {
        world_->removeVehicle(vehicle_.get());
    }
}

void BulletVehicle::ResetSuspension() {
    vehicle_->resetSuspension();
    for (int i = 0; i < wheelCount(); ++i) {
        btWheelInfo& w = vehicle_->getWheelInfo(i);
        w.m_rotation = 0;
        w.m_deltaRotation = 0;
        // `false` takes the chassis' current transform rather than the interpolated one from its
        // motion state.
        vehicle_->updateWheelTransform(i, false);
    }
}

int BulletVehicle::wheelCount() const {
    return vehicle_->getNumWheels();
}

// The force is per wheel, not shared out: 1000 with four driven wheels pushes with 4000 in all.
void BulletVehicle::SetEngineForce(float newtons) {
    for (int i = 0; i < wheelCount(); ++i)
        vehicle_->applyEngineForce(driven_[static_cast<std::size_t>(i)] ? newtons : 0, i);
}

void BulletVehicle::SetBrake(float force) {
    for (int i = 0; i < wheelCount(); ++i) vehicle_->setBrake(force, i);
}

void BulletVehicle::SetSteering(float radians) {
    for (int i = 0; i < wheelCount(); ++i)
        if (front_[static_cast<std::size_t>(i)]) vehicle_->setSteeringValue(radians, i);
}

float BulletVehicle::SpeedKmh() const {
    // Bullet works this out during the step, so it is the last step's speed, negative when rolling
    // backwards.
    return static_cast<float>(vehicle_->getCurrentSpeedKmHour());
}

int BulletVehicle::WheelsOnGround() const {
    int n = 0;
    for (int i = 0; i < wheelCount(); ++i)
        n += vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact ? 1 : 0;
    return n;
}

Vector3 BulletVehicle::WheelPosition(int wheel) const {
    // An index out of range gives the zero vector.
    if (wheel < 0 || wheel >= wheelCount()) return {};
    vehicle_->updateWheelTransform(wheel, false);
    return FromBt(vehicle_->getWheelInfo(wheel).m_worldTransform.getOrigin());
}

bool BulletVehicle::IsUpsideDown() const {
    btVector3 up = chassis_->getWorldTransform().getBasis() * btVector3(0, 1, 0);
    // True once the chassis has tipped more than 90 degrees from upright.
    return up.y() < 0;
}

void BulletVehicle::Reset(Vector3 position, float yawDegrees) {
    btTransform tr(ToBt(engine::Quaternion::FromAngles(0, yawDegrees, 0)), ToBt(position));
    chassis_->setWorldTransform(tr);
    // Bullet also keeps the pose for interpolation and in the motion state; one left behind would
    // show the chassis at its old place.
    chassis_->setInterpolationWorldTransform(tr);
    if (chassis_->getMotionState()) chassis_->getMotionState()->setWorldTransform(tr);
    chassis_->setLinearVelocity(btVector3(0, 0, 0));
    chassis_->setAngularVelocity(btVector3(0, 0, 0));
    chassis_->clearForces();
    // Comes last because it places the wheels from the chassis' new transform.
    ResetSuspension();
}

}  // namespace physics
