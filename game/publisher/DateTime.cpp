#include "game/publisher/DateTime.h"

#include <ctime>

#include "game/publisher/PublisherClock.h"

namespace publisher {
namespace {

using namespace std::chrono;

// The wall clock of a whole second, through the C library's zone rules.
local_seconds wallClockOf(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    const local_days date{year{tm.tm_year + 1900} / month(unsigned(tm.tm_mon + 1)) / day(unsigned(tm.tm_mday))};
    return date + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
}

}  // namespace

DateTime toLocal(system_clock::time_point moment) {
    const auto whole = floor<seconds>(moment);
    const local_seconds wall = wallClockOf(system_clock::to_time_t(whole));
    return DateTime{wall.time_since_epoch() + duration_cast<Ticks>(moment - whole)};
}

DateTime localNow() { return toLocal(PublisherClock::now()); }

seconds zoneOffsetAtEpoch() { return wallClockOf(0).time_since_epoch(); }

year_month_day dateOf(DateTime dt) { return year_month_day{floor<days>(dt)}; }

weekday weekdayOf(DateTime dt) { return weekday{floor<days>(dt)}; }

int hourOf(DateTime dt) { return int(floor<hours>(dt - floor<days>(dt)).count()); }

}  // namespace publisher
