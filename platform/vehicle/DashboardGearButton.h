#pragma once
// The dashboard's gear button. It lives on the driving canvas, which exists before any truck,
// so it finds the car it serves at the time of the press.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/CarController.h"

namespace vehicle {

class DashboardGearButton : public engine::Component {
  public:
    engine::Ref<CarController> car;  // when empty, the first active car controller
    // 0 first forward gear, 1 neutral, 2 reverse.
    void ChangeGear(int gear);
    std::string TypeName() const override { return "DashboardGearButton"; }
};

}  // namespace vehicle
