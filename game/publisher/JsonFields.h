#pragma once
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

// Reads web and calendar records the lenient way: a field is taken when
// present with the right kind; otherwise it keeps its default.
namespace publisher::json_fields {

inline void read(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

inline void read(const nlohmann::json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}

inline void read(const nlohmann::json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return;
    if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        if (v <= uint64_t(std::numeric_limits<int>::max())) out = int(v);
        return;
    }
    const auto v = it->get<int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) out = int(v);
}

}  // namespace publisher::json_fields
