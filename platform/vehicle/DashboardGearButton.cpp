/*
 * Passes a gear number to the assigned car or else the first one found; without either it does
 * nothing.
 */
#include "platform/vehicle/DashboardGearButton.h"

#include "platform/engine/World.h"

namespace vehicle {

void DashboardGearButton::ChangeGear(int gear) {
    CarController* target = car.get();
    if (!target) target = engine::World::Get().FindFirst<CarController>();
    if (target) target->ChangeGear(gear);
}

}  // namespace vehicle
