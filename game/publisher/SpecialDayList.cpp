/*
 * Parses the holiday calendar and finds a day by comparing texts: the date is written out in the
 * calendar's own form and matched against the entries in order. A time stamp is first turned into
 * a date by AreaAdMgr.
 */
#include "game/publisher/SpecialDayList.h"

#include <nlohmann/json.hpp>

#include "game/publisher/AreaAdMgr.h"
#include "game/publisher/JsonFields.h"

namespace {

// Pads to the calendar's form: 5 becomes "05", 12 stays "12".
std::string twoDigits(unsigned v) { return (v < 10 ? "0" : "") + std::to_string(v); }

SpecialDay dayFrom(const nlohmann::json& j) {
    namespace f = publisher::json_fields;
    SpecialDay d;
    // An entry that is not an object still takes a place in the list, with an empty date that
    // FindInfo cannot match.
    if (!j.is_object()) return d;
    f::read(j, "holiday", d.holiday);
    f::read(j, "name", d.name);
    f::read(j, "wage", d.wage);
    f::read(j, "after", d.after);
    f::read(j, "date", d.date);
    f::read(j, "rest", d.rest);
    return d;
}

}  // namespace

const SpecialDay* SpecialDayList::FindInfo(publisher::DateTime date) const {
    const auto ymd = publisher::dateOf(date);
    const std::string text =
        std::to_string(int(ymd.year())) + "-" + twoDigits(unsigned(ymd.month())) + "-" + twoDigits(unsigned(ymd.day()));
    for (const SpecialDay& d : specialDays) {
        // Points into specialDays, so it is valid only while that vector is unchanged.
        if (d.date == text) return &d;
    }
    return nullptr;
}

const SpecialDay* SpecialDayList::FindInfo(int64_t timestemp) const {
    return FindInfo(AreaAdMgr::GetDateTime(timestemp));
}

std::optional<SpecialDayList> SpecialDayList::fromJson(const std::string& text, std::string& error) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "the holiday calendar is not JSON";
        return std::nullopt;
    }
    SpecialDayList list;
    // JSON without a specialDays array gives an empty list, not an error.
    auto days = j.is_object() ? j.find("specialDays") : j.end();
    if (days != j.end() && days->is_array()) {
        for (const auto& d : *days) list.specialDays.push_back(dayFrom(d));
    }
    return list;
}
