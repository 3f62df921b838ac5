/*
 * Converts value trees in both directions by recursion, one node per call. Integers and fractional
 * numbers stay distinct both ways, and object entries end up in key order because
 * FieldValue::record sorts them.
 */
#include "engine/core/FieldValueJson.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

FieldValue fieldValueFromJson(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::boolean: return j.get<bool>();
        case nlohmann::json::value_t::number_integer: return j.get<int64_t>();
        // Beyond int64 it is no integer any field takes: keep it a number
        // rather than let it wrap to a negative one.
        case nlohmann::json::value_t::number_unsigned:
            if (j.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) return j.get<double>();
            // At most 9223372036854775807 here, so the conversion is exact; 9223372036854775808
            // has already left as a double.
            return j.get<int64_t>();
        case nlohmann::json::value_t::number_float: return j.get<double>();
        case nlohmann::json::value_t::string: return j.get<std::string>();
        case nlohmann::json::value_t::array: {
            FieldValue::List items;
            items.reserve(j.size());
            for (const auto& e : j) items.push_back(fieldValueFromJson(e));
            return FieldValue::list(std::move(items));
        }
        case nlohmann::json::value_t::object: {
            FieldValue::Record entries;
            entries.reserve(j.size());
            for (auto it = j.begin(); it != j.end(); ++it) entries.emplace_back(it.key(), fieldValueFromJson(it.value()));
            return FieldValue::record(std::move(entries));
        }
        // JSON null ends here, as do the library's binary and discarded kinds.
        default: return {};
    }
}

nlohmann::json fieldValueToJson(const FieldValue& v) {
    if (v.isBool()) return v.asBool();
    // Must come before isNumber, which also accepts integers; otherwise 3 would be written as 3.0.
    if (v.isInt()) return v.asInt64();
    if (v.isNumber()) return v.asDouble();
    if (v.isText()) return v.text();
    if (v.isList()) {
        // A default json is null, so the explicit array makes an empty list come out as []; the
        // record branch does the same for {}.
        nlohmann::json a = nlohmann::json::array();
        for (const FieldValue& e : v.items()) a.push_back(fieldValueToJson(e));
        return a;
    }
    if (v.isRecord()) {
        nlohmann::json o = nlohmann::json::object();
        for (const auto& [key, value] : v.entries()) o[key] = fieldValueToJson(value);
        return o;
    }
    return nullptr;
}

}  // namespace engine
