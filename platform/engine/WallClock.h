#pragma once
// "Now" for dates. The system clock by default; tests and scenarios pin it or move it.
#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // The dates the clock holds, 1970-01-01 to 2200-12-31: well inside what its time points
    // can represent, so adding a day or a year to any of them cannot overflow.
    static TimePoint Earliest();
    static TimePoint Latest();
    // Pins the clock at `t` (held to the range above); it then moves only with Advance.
    static void Set(TimePoint t);
    // Moves the clock (pinned or not) by `d`, stopping at the ends of the range.
    static void Advance(std::chrono::seconds d);
    // Back to the system clock with no offset.
    static void Reset();
    // A reading of the system clock (seconds and nanoseconds since 1970) as a date the clock
    // holds: a date past its range is held at the nearest end, never wrapped round.
    static TimePoint FromSystemReading(std::int64_t seconds, std::int64_t nanoseconds);

  private:
    static std::optional<TimePoint> pinned_;
    static std::chrono::seconds offset_;
};

}  // namespace engine
