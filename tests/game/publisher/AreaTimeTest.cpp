/*
 * Checks how AreaAdMgr judges the time of day and the date, and how it converts between seconds
 * and calendar time. The rules see a clock shifted towards UTC+8 and consult a holiday calendar,
 * which has to be requested first. Cases that depend on the device's zone run through inChild,
 * which is given the zone and hands back one line of text to compare. The rounding test needs no
 * zone and calls the conversion directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "game/publisher/AreaAdMgr.h"
#include "tests/game/publisher/PublisherTestSupport.h"

using namespace pubtest;
using namespace std::chrono;
using publisher::DateTime;

namespace {

// In POSIX zone strings a positive offset lies west of Greenwich: "CST-8" is eight hours ahead of
// UTC and "EST5EDT" five behind. The New York rule adds summer time from the second Sunday in
// March to the first Sunday in November.
constexpr const char* kBeijing = "CST-8";
constexpr const char* kUtc = "UTC0";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

std::string show(DateTime dt) {
    const auto ymd = publisher::dateOf(dt);
    // Rounding down, not towards zero, keeps the time of day positive for moments before 1970.
    const hh_mm_ss<seconds> time{floor<seconds>(dt - floor<days>(dt))};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), long(time.hours().count()), long(time.minutes().count()),
                  long(time.seconds().count()));
    return text;
}

// Puts the three answers in one string, so a mismatch shows them all. IsWorkDay() is asked of the
// manager because its answer depends on the calendar that manager has read.
std::string rules(AreaAdMgr& mgr) {
    return std::string("work=") + (mgr.IsWorkDay() ? "1" : "0") + " free=" + (AreaAdMgr::InFreeTime() ? "1" : "0") +
           " weekend=" + (AreaAdMgr::IsWeekend() ? "1" : "0");
}

// One row of the rule table. Working time on a working day runs from 7:00 up to, but not
// including, 20:00. The flags are not opposites: the make-up Sunday is working, free and weekend
// at once, and the Tuesday holiday is none of them. For New York the shift is -5 - 8 = -13 hours
// even in July, as the offset at the epoch has no summer time, so 20:30 becomes 07:30.
struct Moment {
    const char* tz;
    int year, month, day, hour, minute;
    const char* expected;
};

// Each moment is the device's wall clock in its zone.
const Moment kMoments[] = {
    {kBeijing, 2024, 2, 4, 10, 0, "work=1 free=1 weekend=1"},  // a Sunday make-up day
    {kBeijing, 2024, 2, 4, 21, 0, "work=0 free=1 weekend=1"},
    {kBeijing, 2024, 10, 1, 10, 0, "work=0 free=0 weekend=0"},  // a holiday on a Tuesday
    {kBeijing, 2024, 3, 6, 6, 59, "work=0 free=1 weekend=0"},   // an ordinary Wednesday
    {kBeijing, 2024, 3, 6, 7, 0, "work=1 free=0 weekend=0"},
    {kBeijing, 2024, 3, 6, 19, 59, "work=1 free=0 weekend=0"},
    {kBeijing, 2024, 3, 6, 20, 0, "work=0 free=1 weekend=0"},
    {kBeijing, 2024, 3, 9, 10, 0, "work=0 free=1 weekend=1"},  // an ordinary Saturday
    {kBeijing, 2025, 1, 1, 10, 0, "work=1 free=0 weekend=0"},  // not in the calendar: a Wednesday
    // Elsewhere the rules see the wall clock shifted by the zone's offset at
    // the epoch minus 8 hours.
    {kUtc, 2024, 3, 6, 12, 0, "work=0 free=1 weekend=0"},        // seen as 04:00
    {kUtc, 2024, 3, 9, 6, 0, "work=0 free=1 weekend=0"},         // Saturday 06:00 seen as Friday 22:00
    {kNewYork, 2024, 7, 10, 20, 30, "work=1 free=0 weekend=0"},  // summer time, seen as 07:30
};

}  // namespace

TEST(AreaRules, WorkAndFreeTimeByZoneAndCalendar) {
    for (const Moment& m : kMoments) {
        const std::string got = inChild(
            [&] {
                engine::Runtime rt;
                AreaAdMgr* mgr = AreaAdMgr::Ins();
                // Without the calendar the make-up Sunday would be judged as an ordinary one and
                // the holiday as a working Tuesday.
                mgr->RequestSpecialDay();
                setWallClock(m.year, m.month, m.day, m.hour, m.minute);
                return rules(*mgr);
            },
            m.tz);
        EXPECT_EQ(got, m.expected) << m.tz << " " << m.year << "-" << m.month << "-" << m.day << " " << m.hour << ":"
                                   << m.minute;
    }
}

TEST(AreaRules, UtcDeviceAtSixIsJudgedAtTenOfTheDayBefore) {
    const std::string got = inChild(
        [] {
            // 06:00 less eight hours is 22:00 on the previous day.
            setWallClock(2024, 3, 7, 6, 0);
            return show(AreaAdMgr::GetDateTime(AreaAdMgr::bjNow()));
        },
        kUtc);
    EXPECT_EQ(got, "2024-03-06 22:00:00");
}

TEST(AreaRules, CalendarIsReadOnceAndABadOneMeansOrdinaryDays) {
    const std::string got = inChild(
        [] {
            LogCapture log;
            engine::Runtime rt;
            AreaAdMgr* mgr = AreaAdMgr::Ins();
            setWallClock(2024, 2, 4, 10, 0);
            mgr->RequestSpecialDay();
            std::string out = rules(*mgr) + "; ";
            // The text is shared by all managers, but this one has already read its calendar, so
            // the second request changes nothing.
            AreaAdMgr::holidayMsg = "{}";
            mgr->RequestSpecialDay();
            out += rules(*mgr) + "; ";
            // A trailing comma after the last entry makes the joined list unreadable.
            AreaAdMgr::holidayMsg = R"({"code":0,"holiday":{"02-04":{"holiday":false,"date":"2024-02-04"},})";
            auto* other = rt.createObject("Other")->addComponent<AreaAdMgr>();
            // A new manager does read the replaced text and cannot parse it. It falls back to
            // ordinary days, so the same Sunday is no longer a working day. The single error also
            // shows that the first reading logged none.
            other->RequestSpecialDay();
            return out + rules(*other) + "; " + std::to_string(log.errors().size()) + " error";
        },
        kBeijing);
    EXPECT_EQ(got, "work=1 free=1 weekend=1; work=1 free=1 weekend=1; work=0 free=1 weekend=1; 1 error");
}

TEST(AreaRules, TimeStampRoundsHalvesToEvenAndReachesPast2038) {
    // The wall time is taken as UTC+8, so eight o'clock on the first day is second 0. Halves go to
    // the even neighbour: 1.5 and 2.5 both give 2, and -0.5 gives 0. The date in 2040 lies beyond
    // the signed 32-bit limit of 2147483647.
    constexpr local_days epoch{1970y / January / 1};
    const struct {
        DateTime wall;
        int64_t expected;
    } cases[] = {
        {DateTime{epoch} + 8h + 500ms, 0},   {DateTime{epoch} + 8h + 1500ms, 2},
        {DateTime{epoch} + 8h + 2500ms, 2},  {DateTime{epoch} + 8h - 500ms, 0},
        {DateTime{epoch} + 8h - 1500ms, -2}, {DateTime{local_days{2040y / January / 1}} + 8h, 2208988800},
    };
    for (const auto& c : cases) EXPECT_EQ(AreaAdMgr::GetTimeStamp(c.wall), c.expected) << show(c.wall);
}

TEST(AreaRules, DateTimeFromSecondsTextStartsAtTheEpochInTheZone) {
    const std::string got = inChild(
        [] {
            LogCapture log;
            std::string out;
            // Zero is 08:00 in this zone, and negative seconds lead to times before it. The word,
            // the fraction and the very large count each give no value and one error line.
            for (const char* text : {"0", "86400", "-3600", "abc", "12.5", "922337203686"}) {
                const auto dt = AreaAdMgr::GetDateTime(std::string_view(text));
                out += (dt ? show(*dt) : "none") + "; ";
            }
            return out + std::to_string(log.errors().size()) + " errors";
        },
        kBeijing);
    EXPECT_EQ(got, "1970-01-01 08:00:00; 1970-01-02 08:00:00; 1970-01-01 07:00:00; none; none; none; 3 errors");
}
