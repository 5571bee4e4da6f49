#include "platform/engine/WallClock.h"

namespace engine {

std::optional<WallClock::TimePoint> WallClock::pinned_;
std::chrono::seconds WallClock::offset_{0};

WallClock::TimePoint WallClock::Now() {
    if (pinned_) return *pinned_;
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::system_clock::now() + offset_);
}

void WallClock::Set(TimePoint t) {
    pinned_ = t;
    offset_ = std::chrono::seconds{0};
}

void WallClock::Advance(std::chrono::seconds d) {
    if (pinned_)
        *pinned_ += d;
    else
        offset_ += d;
}

void WallClock::Reset() {
    pinned_.reset();
    offset_ = std::chrono::seconds{0};
}

}  // namespace engine
