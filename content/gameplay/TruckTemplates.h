#pragma once
// The player's trucks, in garage order, one for each entry of the garage's data. Each carries
// its car controller, its trigger handler with the driver and character models, and the
// container it shows once attached.
#include <string>
#include <vector>

#include "content/menu/MenuData.h"
#include "platform/engine/Template.h"

namespace content {

// "Truck_" and the garage name without its spaces ("Road Runner": "Truck_RoadRunner").
std::string TruckObjectName(const std::string& garageName);
std::vector<engine::TemplateRef> MakeTruckTemplates(const std::vector<TruckEntry>& garage);
// The garage's trucks as trucks.json of the content folder (ContentDir) lists them.
std::vector<TruckEntry> ContentTrucks();

}  // namespace content
