#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/publisher/DateTime.h"
#include "game/publisher/SpecialDayList.h"

// The region and time rules of the adverts: whether the device's address
// lies in a restricted city, whether now is free time (nights and
// weekends), and whether it is work time by the holiday calendar.
class AreaAdMgr : public engine::Component {
public:
    enum BlackADType { TimeStemp = 1, freeTime = 2, Area = 4, WorkDay = 8 };

    static bool useRealTime;
    static int64_t cancelRestrictionTime;
    bool 是禁区 = false;  // the looked-up city is a restricted one

private:
    static std::optional<SpecialDayList> specialDayList;
    bool 禁区判断 = false;           // the address look-up has been started
    bool gotSpecialDayInfo = false;  // the calendar has been parsed

public:
    static std::string holidayMsg;  // the built-in holiday calendar

    // The AreaAdMgr in the scenes, or a new one kept across loads.
    static AreaAdMgr* Ins();

    // Seconds from the wall clock 1970-01-01 08:00:00 to dt, to the nearest
    // second (halves to even).
    static int64_t GetTimeStamp(publisher::DateTime dt);
    static int64_t bjNow();
    // The epoch in the device's zone (its offset at the epoch) plus timeStamp seconds.
    static publisher::DateTime GetDateTime(int64_t timeStamp);
    // The same with the seconds as decimal text; nullopt (with an error
    // line) when the text is not such a number.
    static std::optional<publisher::DateTime> GetDateTime(std::string_view timeStamp);
    static bool IsFreeTime(publisher::DateTime dateTime);
    static bool IsFreeTime(int64_t timeStemp);
    static bool IsWeekendIn(publisher::DateTime dateTime);
    static bool IsWeekendIn(int64_t timeStemp);
    static bool InFreeTime();
    static bool IsWeekend();
    static void ELog(std::string_view content, const engine::Object* obj);

    bool IsWorkDay() const;
    void RequestAdress();
    void RequestSpecialDay();
    void CreateInstance();

private:
    engine::Routine lookUpAddress();
};
