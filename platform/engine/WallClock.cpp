#include "platform/engine/WallClock.h"

#include <time.h>

#include <algorithm>

#include "platform/engine/Log.h"

namespace engine {

using namespace std::chrono;

std::optional<WallClock::TimePoint> WallClock::pinned_;
seconds WallClock::offset_{0};

namespace {

seconds SinceEpoch(WallClock::TimePoint t) {
    return duration_cast<seconds>(t.time_since_epoch());
}

// `t` moved by `d`, held to the clock's range; computed in seconds, where nothing overflows.
WallClock::TimePoint Shifted(WallClock::TimePoint t, seconds d, bool warn = false) {
    seconds lo = SinceEpoch(WallClock::Earliest()), hi = SinceEpoch(WallClock::Latest());
    seconds at = std::clamp(SinceEpoch(t), lo, hi);
    // Compares `d` with the room left instead of adding first, so a huge `d` cannot overflow: 10
    // seconds before the end, a `d` of 60 gives the end.
    seconds moved = d > hi - at ? hi : d < lo - at ? lo : at + d;
    if (warn && (moved == lo || moved == hi))
        Log::Warning("The wall clock stops at the end of its range (1970 to 2200)");
    return WallClock::TimePoint{duration_cast<WallClock::TimePoint::duration>(moved)};
}

// The system clock in seconds, read before it becomes a time point: the standard clock counts
// nanoseconds in 64 bits and wraps to 1677 past the year 2262.
WallClock::TimePoint SystemNow() {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return WallClock::FromSystemReading(ts.tv_sec, ts.tv_nsec);
}

}  // namespace

WallClock::TimePoint WallClock::FromSystemReading(std::int64_t secs, std::int64_t nanos) {
    const std::int64_t lo = SinceEpoch(Earliest()).count(), hi = SinceEpoch(Latest()).count();
    if (secs < lo) return Earliest();
    if (secs > hi) return Latest();
    return TimePoint{duration_cast<TimePoint::duration>(
        seconds{secs} + nanoseconds{std::clamp<std::int64_t>(nanos, 0, 999'999'999)})};
}

WallClock::TimePoint WallClock::Earliest() {
    return TimePoint{sys_days{year{1970} / January / 1}};
}

WallClock::TimePoint WallClock::Latest() {
    return TimePoint{sys_days{year{2200} / December / 31} + hours{23} + minutes{59} + seconds{59}};
}

WallClock::TimePoint WallClock::Now() {
    if (pinned_) return *pinned_;
    TimePoint now = SystemNow();
    return offset_ == seconds{0} ? now : Shifted(now, offset_);
}

void WallClock::Set(TimePoint t) {
    pinned_ = Shifted(t, seconds{0}, true);
    offset_ = seconds{0};
}

void WallClock::Advance(seconds d) {
    if (pinned_) {
        *pinned_ = Shifted(*pinned_, d, true);
        return;
    }
    // Held so that now + offset stays in range whatever the system clock says.
    seconds now = SinceEpoch(SystemNow());
    offset_ = SinceEpoch(Shifted(TimePoint{now + offset_}, d, true)) - now;
}

void WallClock::Reset() {
    pinned_.reset();
    offset_ = seconds{0};
}

}  // namespace engine
