#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/publisher/DateTime.h"

// One day of the holiday calendar.
struct SpecialDay {
    bool holiday = false;  // a day off
    std::string name;
    int wage = 0;
    bool after = false;
    std::string date;  // year-month-day, as in 2024-01-01
    int rest = 0;
};

// The parsed holiday calendar.
struct SpecialDayList {
    std::vector<SpecialDay> specialDays;

    // The first day dated as the date part of date, or nullptr.
    const SpecialDay* FindInfo(publisher::DateTime date) const;
    const SpecialDay* FindInfo(int64_t timestemp) const;

    // Reads {"specialDays": [...]}; nullopt with error set when the text is
    // not JSON of that shape.
    static std::optional<SpecialDayList> fromJson(const std::string& text, std::string& error);
};
