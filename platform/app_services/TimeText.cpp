/*
 * Formats wall-clock times as UTC text in whole seconds, with both public functions sharing one
 * helper.
 */
#include "platform/app_services/TimeText.h"

#include <ctime>

namespace app_services {
namespace {

std::string Format(engine::WallClock::TimePoint t, const char* format) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[32];
    // The longer format needs 20 characters and a terminator for a four-digit year; strftime
    // returns 0 if the text does not fit, which gives an empty string.
    std::size_t n = std::strftime(buffer, sizeof buffer, format, &utc);
    return std::string(buffer, n);
}

}  // namespace

std::string TimeText(engine::WallClock::TimePoint t) {
    return Format(t, "%Y-%m-%d %H:%M:%S");
}
std::string IsoTimeText(engine::WallClock::TimePoint t) {
    return Format(t, "%Y-%m-%dT%H:%M:%SZ");
}

}  // namespace app_services
