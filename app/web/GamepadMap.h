#pragma once
// A browser's game controller in the standard layout, read as the desktop reads its controller:
// the left stick steers, the right trigger is gas, the left trigger brakes, A is the handbrake.
#include <span>

#include "app/frontend/DriveInput.h"

namespace web {

// `axes` from -1 to 1 and `buttons` from 0 to 1 as the browser samples them; a controller with
// fewer axes or buttons gives nothing for those it lacks.
frontend::PadState PadFromStandardGamepad(std::span<const double> axes,
                                          std::span<const double> buttons);

}  // namespace web
