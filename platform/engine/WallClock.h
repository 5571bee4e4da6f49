#pragma once
// "Now" for dates. The system clock by default; tests and scenarios pin it or move it.
#include <chrono>
#include <optional>

namespace engine {

class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Pins the clock at `t`; it then moves only with Advance.
    static void Set(TimePoint t);
    // Moves the clock (pinned or not) by `d`.
    static void Advance(std::chrono::seconds d);
    // Back to the system clock with no offset.
    static void Reset();

  private:
    static std::optional<TimePoint> pinned_;
    static std::chrono::seconds offset_;
};

}  // namespace engine
