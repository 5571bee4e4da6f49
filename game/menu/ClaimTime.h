#pragma once
// How the time of the last daily claim is written in the preferences: ISO 8601 in UTC to the
// second, "2026-01-01T12:00:00Z". A fixed format reads back the same whatever the device's
// language, region or time zone, and UTC has no daylight-saving jumps in the 24-hour wait.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/WallClock.h"

namespace trundlo {

std::string FormatClaimTime(engine::WallClock::TimePoint t);
// Nothing when the text is not exactly in that format, names no real date and time, or lies
// outside the wall clock's range.
std::optional<engine::WallClock::TimePoint> ParseClaimTime(std::string_view text);

}  // namespace trundlo
