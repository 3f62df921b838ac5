#pragma once
#include <chrono>
#include <cstdint>
#include <ratio>

namespace publisher {

// A wall-clock date and time with no zone attached, in 100-nanosecond ticks.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::local_time<Ticks>;

// The device's wall clock at that moment, in its current time zone.
DateTime toLocal(std::chrono::system_clock::time_point moment);
// The wall clock now (PublisherClock).
DateTime localNow();
// The device's zone offset from UTC at 1970-01-01 00:00 UTC.
std::chrono::seconds zoneOffsetAtEpoch();

std::chrono::year_month_day dateOf(DateTime dt);
std::chrono::weekday weekdayOf(DateTime dt);
int hourOf(DateTime dt);

}  // namespace publisher
