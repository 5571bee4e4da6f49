#pragma once
// The player's trucks, in garage order. Each carries its car controller, its trigger handler
// with the driver and character models, and the container it shows once attached.
#include <vector>

#include "platform/engine/Template.h"

namespace content {

std::vector<engine::TemplateRef> MakeTruckTemplates();

}  // namespace content
