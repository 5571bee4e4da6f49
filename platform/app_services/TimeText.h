#pragma once
// Wall-clock times as the services write them, always in UTC.
#include <string>

#include "platform/engine/WallClock.h"

namespace app_services {

// "2026-01-01 12:00:00"
std::string TimeText(engine::WallClock::TimePoint t);
// "2026-01-01T12:00:00Z"
std::string IsoTimeText(engine::WallClock::TimePoint t);

}  // namespace app_services
