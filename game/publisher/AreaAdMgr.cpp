/*
 * Judges whether a moment is free time, weekend or work time, and whether the looked-up city is on
 * a restricted list. CreateInstance starts both sources: an HTTPS look-up that sets 是禁区 when it
 * finishes, and the built-in holiday table, parsed on the spot into specialDayList. The questions
 * about now go through bjNow and GetDateTime, then test hour, weekday and, in IsWorkDay, the
 * table. Until that table is loaded, IsWorkDay goes by hour and weekday alone.
 */
#include "game/publisher/AreaAdMgr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <regex>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "game/publisher/AddressResponseBody.h"
#include "engine/platform/HttpsGet.h"
#include "game/publisher/MyHelper.h"
#include "game/publisher/PublisherConfig.h"

using namespace std::chrono;
using publisher::DateTime;
using publisher::Ticks;

bool AreaAdMgr::useRealTime = true;
int64_t AreaAdMgr::cancelRestrictionTime = 863913600;
std::optional<SpecialDayList> AreaAdMgr::specialDayList;

// RequestSpecialDay cuts this text up by pattern, so an entry has to begin with "holiday" and hold
// no inner braces, and the last one must have no comma after it. A true flag marks a day off, a
// false one a make-up working day. The dates cover 2024.
std::string AreaAdMgr::holidayMsg = R"({"code":0,"holiday":{
"01-01":{"holiday":true,"name":"元旦","wage":3,"date":"2024-01-01","rest":1},
"02-04":{"holiday":false,"name":"春节前补班","wage":1,"after":false,"target":"春节","date":"2024-02-04","rest":29},
"02-10":{"holiday":true,"name":"初一","wage":3,"date":"2024-02-10","rest":35},
"02-11":{"holiday":true,"name":"初二","wage":3,"date":"2024-02-11","rest":1},
"02-12":{"holiday":true,"name":"初三","wage":3,"date":"2024-02-12","rest":1},
"02-13":{"holiday":true,"name":"初四","wage":2,"date":"2024-02-13","rest":1},
"02-14":{"holiday":true,"name":"初五","wage":2,"date":"2024-02-14","rest":1},
"02-15":{"holiday":true,"name":"初六","wage":2,"date":"2024-02-15","rest":1},
"02-16":{"holiday":true,"name":"初七","wage":2,"date":"2024-02-16","rest":1},
"02-17":{"holiday":true,"name":"初八","wage":2,"date":"2024-02-17","rest":1},
"02-18":{"holiday":false,"name":"春节后补班","wage":1,"after":true,"target":"春节","date":"2024-02-18","rest":1},
"04-04":{"holiday":true,"name":"清明节","wage":3,"date":"2024-04-04","rest":9},
"04-05":{"holiday":true,"name":"清明节","wage":2,"date":"2024-04-05","rest":1},
"04-06":{"holiday":true,"name":"清明节","wage":2,"date":"2024-04-06","rest":1},
"04-07":{"holiday":false,"name":"清明节后补班","wage":1,"after":true,"target":"清明节","date":"2024-04-07","rest":1},
"04-28":{"holiday":false,"name":"劳动节前补班","wage":1,"after":false,"target":"劳动节","date":"2024-04-28","rest":21},
"05-01":{"holiday":true,"name":"劳动节","wage":3,"date":"2024-05-01","rest":24},
"05-02":{"holiday":true,"name":"劳动节","wage":2,"date":"2024-05-02","rest":1},
"05-03":{"holiday":true,"name":"劳动节","wage":3,"date":"2024-05-03","rest":1},
"05-04":{"holiday":true,"name":"劳动节","wage":3,"date":"2024-05-04","rest":1},
"05-05":{"holiday":true,"name":"劳动节","wage":3,"date":"2024-05-05","rest":1},
"05-11":{"holiday":false,"name":"劳动节后补班","wage":1,"after":true,"target":"劳动节","date":"2024-05-11","rest":5},
"06-08":{"holiday":true,"name":"端午节","wage":2,"date":"2024-06-08","rest":1},
"06-09":{"holiday":true,"name":"端午节","wage":2,"date":"2024-06-09","rest":1},
"06-10":{"holiday":true,"name":"端午节","wage":3,"date":"2024-06-10","rest":1},
"09-14":{"holiday":false,"name":"中秋节前补班","wage":1,"after":false,"target":"中秋节","date":"2024-09-14","rest":90},
"09-15":{"holiday":true,"name":"中秋节","wage":2,"date":"2024-09-15","rest":91},
"09-16":{"holiday":true,"name":"中秋节","wage":2,"date":"2024-09-16"},
"09-17":{"holiday":true,"name":"中秋节","wage":3,"date":"2024-09-17"},
"09-29":{"holiday":false,"name":"国庆节前补班","wage":1,"after":false,"target":"国庆节","date":"2024-09-29","rest":11},
"10-01":{"holiday":true,"name":"国庆节","wage":3,"date":"2024-10-01","rest":13},
"10-02":{"holiday":true,"name":"国庆节","wage":3,"date":"2024-10-02","rest":1},
"10-03":{"holiday":true,"name":"国庆节","wage":3,"date":"2024-10-03","rest":1},
"10-04":{"holiday":true,"name":"国庆节","wage":2,"date":"2024-10-04"},
"10-05":{"holiday":true,"name":"国庆节","wage":2,"date":"2024-10-05","rest":1},
"10-06":{"holiday":true,"name":"国庆节","wage":2,"date":"2024-10-06","rest":1},
"10-07":{"holiday":true,"name":"国庆节","wage":2,"date":"2024-10-07","rest":1},
"10-12":{"holiday":false,"name":"国庆节后补班","wage":1,"after":true,"target":"国庆节","date":"2024-10-12"}
}})";

namespace {

const auto areaAdMgrRegistration = engine::registerComponent<AreaAdMgr>("AreaAdMgr")
                                       .field("是禁区", &AreaAdMgr::是禁区)
                                       .op("RequestAdress", &AreaAdMgr::RequestAdress)
                                       .op("RequestSpecialDay", &AreaAdMgr::RequestSpecialDay)
                                       .op("CreateInstance", &AreaAdMgr::CreateInstance);

// Compared with the answer's city as exact text, including the final 市.
constexpr std::array<std::string_view, 3> kRestrictedCities = {"深圳市", "成都市", "南京市"};
// DateTime counts in units of 100 ns, so one second is ten million of them.
constexpr int64_t kTicksPerSecond = 10'000'000;
// 9999-12-31 23:59:59 from the epoch: the calendar's end.
constexpr int64_t kLastSecond = 253'402'300'799;

constexpr local_days kEpochDay{1970y / January / 1};

void logLookUpFailure(const std::string& why) { engine::Log::error("Failed to get city address: " + why); }

// host or host:port, nothing that could change the scheme or the path.
bool isHostName(const std::string& host) {
    // The match has to cover the whole string, so a single slash, @ or space is enough to refuse
    // it. Static, so the pattern is compiled once.
    static const std::regex pattern("[A-Za-z0-9.-]+(:[0-9]{1,5})?");
    return std::regex_match(host, pattern);
}

}  // namespace

AreaAdMgr* AreaAdMgr::Ins() { return MyHelper::Create<AreaAdMgr>(); }

// Seconds from 1970-01-01 08:00 to dt, which reads dt as a UTC+8 wall clock. The result is rounded
// to the nearest second, with halves going to the even one.
int64_t AreaAdMgr::GetTimeStamp(DateTime dt) {
    const int64_t ticks = (dt - (kEpochDay + 8h)).count();
    int64_t whole = ticks / kTicksPerSecond;
    int64_t rest = ticks % kTicksPerSecond;
    // Division truncates towards zero, so a time before the epoch leaves a negative rest. For -0.3
    // s, whole 0 and rest -3000000 become -1 and 7000000, which then rounds up to 0.
    if (rest < 0) {
        rest += kTicksPerSecond;
        --whole;
    }
    const int64_t half = kTicksPerSecond / 2;
    // A rest of exactly half goes up from an odd second only: 1.5 s becomes 2, and 2.5 s stays 2.
    if (rest > half || (rest == half && whole % 2 != 0)) ++whole;
    return whole;
}

int64_t AreaAdMgr::bjNow() { return GetTimeStamp(publisher::localNow()); }

DateTime AreaAdMgr::GetDateTime(int64_t timeStamp) {
    // Clamped, not refused, so the caller still gets a date. The bound also keeps the count of 100
    // ns ticks, about 2.5e18 at most, inside 64 bits.
    if (timeStamp > kLastSecond || timeStamp < -kLastSecond) {
        engine::Log::error("time stamp " + std::to_string(timeStamp) + " is beyond the calendar");
        timeStamp = timeStamp > 0 ? kLastSecond : -kLastSecond;
    }
    // Stamp 0 is midnight of the epoch day plus the zone offset; with an offset of 8 hours that is
    // 08:00, the point GetTimeStamp counts from.
    return DateTime{kEpochDay} + publisher::zoneOffsetAtEpoch() + seconds{timeStamp};
}

std::optional<DateTime> AreaAdMgr::GetDateTime(std::string_view timeStamp) {
    int64_t value = 0;
    // The number has to fill the whole text, so "12 " or an empty view gives nullopt. A number
    // that parses but lies beyond the calendar is clamped by the other overload.
    const auto [end, ec] = std::from_chars(timeStamp.data(), timeStamp.data() + timeStamp.size(), value);
    // The text is read as a count of 100 ns ticks once seven zeros follow it.
    const bool fits = ec == std::errc{} && end == timeStamp.data() + timeStamp.size() &&
                      value <= std::numeric_limits<int64_t>::max() / kTicksPerSecond &&
                      value >= std::numeric_limits<int64_t>::min() / kTicksPerSecond;
    if (!fits) {
        engine::Log::error("time stamp \"" + std::string(timeStamp) + "\" is not a number of seconds");
        return std::nullopt;
    }
    return GetDateTime(value);
}

bool AreaAdMgr::IsFreeTime(DateTime dateTime) {
    const int hour = publisher::hourOf(dateTime);
    // Free from 20:00 until 06:59: hours 20 and 6 count, 19 and 7 do not.
    return hour < 7 || hour >= 20;
}

bool AreaAdMgr::IsFreeTime(int64_t timeStemp) { return IsFreeTime(GetDateTime(timeStemp)); }

bool AreaAdMgr::IsWeekendIn(DateTime dateTime) {
    const weekday day = publisher::weekdayOf(dateTime);
    return day == Saturday || day == Sunday;
}

bool AreaAdMgr::IsWeekendIn(int64_t timeStemp) { return IsWeekendIn(GetDateTime(timeStemp)); }

bool AreaAdMgr::InFreeTime() {
    const int64_t now = bjNow();
    // A stamp of 0 is taken as no known time and answered as not free, in line with IsWorkDay,
    // which then answers true.
    if (now == 0) return false;
    const DateTime d = GetDateTime(now);
    return IsFreeTime(d) || IsWeekendIn(d);
}

bool AreaAdMgr::IsWeekend() {
    const int64_t now = bjNow();
    return now != 0 && IsWeekendIn(GetDateTime(now));
}

void AreaAdMgr::ELog(std::string_view, const engine::Object*) {}

bool AreaAdMgr::IsWorkDay() const {
    const int64_t now = bjNow();
    if (now == 0) return true;
    const DateTime d = GetDateTime(now);
    // Without the calendar every day is an ordinary one.
    const SpecialDay* info = specialDayList ? specialDayList->FindInfo(d) : nullptr;
    // A date without an entry goes by the plain rule: work time is 07:00 to 19:59 from Monday to
    // Friday.
    if (!info) return !(IsFreeTime(d) || IsWeekendIn(d));
    // An entry overrides the weekday. Sunday 2024-02-04 is listed as false, so 10:00 that day is
    // work time, whereas 2024-05-01 is off at any hour.
    return !IsFreeTime(d) && !info->holiday;
}

void AreaAdMgr::RequestAdress() {
    // The flag below is set whether or not the look-up succeeds, so repeated calls do not start
    // another request.
    if (!禁区判断) startRoutine(lookUpAddress());
    禁区判断 = true;
}

void AreaAdMgr::RequestSpecialDay() {
    if (gotSpecialDayInfo) return;
    // Picks out the inner day objects up to their first closing brace, with the comma that
    // follows. The date keys and the outer object fall away, and the pieces joined in order form a
    // plain JSON array.
    static const std::regex entry(R"(\{"holiday"[^}]*\},?)");
    std::string joined = R"({"specialDays":[)";
    for (auto it = std::sregex_iterator(holidayMsg.begin(), holidayMsg.end(), entry); it != std::sregex_iterator();
         ++it) {
        joined += it->str();
    }
    joined += "]}";
    std::string error;
    specialDayList = SpecialDayList::fromJson(joined, error);
    if (!specialDayList) engine::Log::error(error);
    // Set after a failed parse too, as the same text would fail again; IsWorkDay then works
    // without the table.
    gotSpecialDayInfo = true;
}

void AreaAdMgr::CreateInstance() {
    RequestAdress();
    RequestSpecialDay();
}

// Runs as a routine so the game goes on during the request. Every early exit logs its reason and
// leaves 是禁区 as it was.
engine::Routine AreaAdMgr::lookUpAddress() {
    const publisher::PublisherConfig& config = publisher::PublisherConfig::current();
    if (config.regionHost.empty()) {
        logLookUpFailure("no region look-up host is set");
        co_return;
    }
    if (!isHostName(config.regionHost)) {
        logLookUpFailure("the region look-up host \"" + config.regionHost + "\" is not a host name");
        co_return;
    }
    engine::HttpsGet request("https://" + config.regionHost + "/getIp",
                                {config.regionCaFile, config.regionTimeoutSeconds});
    // The lambda may refer to request across the wait because both live in the suspended routine's
    // frame.
    co_await engine::WaitUntil([&request] { return request.done(); });
    if (!request.error().empty()) {
        logLookUpFailure(request.error());
        co_return;
    }
    std::string problem;
    const auto answer = AddressResponseBody::fromJson(request.body(), problem);
    if (!answer) {
        logLookUpFailure(problem);
        co_return;
    }
    const std::string& city = answer->data.city;
    // The answer comes from the network: a newline or escape in it must not
    // forge or hide log lines.
    engine::Log::info(engine::escapedForLog(city));
    // Reached only with a parsed answer. An empty or unlisted city clears the flag as surely as a
    // listed one sets it.
    是禁区 = std::find(kRestrictedCities.begin(), kRestrictedCities.end(), city) != kRestrictedCities.end();
}
