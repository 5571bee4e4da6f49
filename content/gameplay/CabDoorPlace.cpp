#include "content/gameplay/CabDoorPlace.h"

#include "content/models/TruckModel.h"
#include "game/gameplay/GameManagar.h"

namespace content {

using namespace engine;

namespace {

// Out from the cab's side to the middle of the ring, which then clears the steps and tanks.
constexpr float kStepOut = 1.0f;

}  // namespace

Vector3 DoorStep(const models::TruckShape& shape) {
    return models::DriverDoor(shape) - Vector3{kStepOut, 0, 0};
}

Placement DoorStepAt(const Placement& truck, const models::TruckShape& shape) {
    return {truck.position + Quaternion::FromAngles(0, truck.yaw, 0) * DoorStep(shape), truck.yaw};
}

void CabDoorPlace::Update() {
    auto* gm = trundlo::GameManagar::Instance.get();
    Node* truck = gm ? gm->playertruck.get() : nullptr;
    Node* step = truck ? truck->Find(kDoorStepNode) : nullptr;
    if (!step) return;
    const Transform& at = step->transform();
    transform().SetPositionAndRotation(at.position() + at.up() * lift, at.rotation());
    SetEnabled(false);  // placed for this run: the truck does not move before the driver is in
}

}  // namespace content
