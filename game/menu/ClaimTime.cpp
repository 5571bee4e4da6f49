/*
 * Converts between wall-clock time points and a fixed 20-character UTC text, using the calendar
 * types of std::chrono and no locale. A round trip drops the fraction of a second.
 */
#include "game/menu/ClaimTime.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace trundlo {

using namespace std::chrono;

std::string FormatClaimTime(engine::WallClock::TimePoint t) {
    // Flooring rounds toward the past even before 1970: half a second before the epoch becomes
    // 23:59:59 on 1969-12-31, so the time of day is never negative.
    auto secs = floor<seconds>(t);
    auto day = floor<days>(secs);
    year_month_day ymd{day};
    hh_mm_ss hms{secs - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return text;
}

std::optional<engine::WallClock::TimePoint> ParseClaimTime(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ssZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    // Digits are checked first because from_chars would accept a minus sign and read "-1" as a
    // number.
    auto number = [&](std::size_t at, std::size_t len, int& out) {
        const char* first = text.data() + at;
        for (std::size_t i = 0; i < len; ++i)
            if (first[i] < '0' || first[i] > '9') return false;
        return std::from_chars(first, first + len, out).ec == std::errc{};
    };
    int y, mo, d, h, mi, s;
    if (!number(0, 4, y) || !number(5, 2, mo) || !number(8, 2, d) || !number(11, 2, h) ||
        !number(14, 2, mi) || !number(17, 2, s))
        return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() knows month lengths and leap years, so 2026-02-30 is refused; a leap second written as
    // 60 is refused too.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // Checked in days first: a far date would overflow the clock's time points.
    if (sys_days{ymd} < floor<days>(engine::WallClock::Earliest()) ||
        sys_days{ymd} > floor<days>(engine::WallClock::Latest()))
        return std::nullopt;
    return engine::WallClock::TimePoint{sys_days{ymd} + hours{h} + minutes{mi} + seconds{s}};
}

}  // namespace trundlo
